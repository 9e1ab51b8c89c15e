// Generates the picture search benchmark's tree once: 20,000 folders up to 12 levels deep
// and 180,000 empty files, 5,000 of them pictures. The same seed gives the same tree.
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdio>
#include <random>
#include <string>
#include <vector>

namespace {

constexpr int Folders = 20000;
constexpr int Files = 180000;
constexpr int Pictures = 5000;
constexpr int MaxDepth = 12;

struct Folder {
    std::string path;
    int depth;
};

bool touch(const std::string& path) {
    // O_EXCL makes an existing name a failure instead of truncating it.
    const int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL, 0644);
    return fd >= 0 && ::close(fd) == 0;
}

} // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: make_tree DIR\n");
        return 2;
    }
    const std::string root = argv[1];
    // The root must not exist yet, so every run builds into an empty folder.
    if (::mkdir(root.c_str(), 0755) != 0) {
        std::perror(root.c_str());
        return 1;
    }
    std::mt19937 random(20261211);
    std::vector<Folder> folders{{root, 0}};
    // Stops at 20,001 entries: the root at index 0 with depth 0, plus Folders new ones.
    while (folders.size() <= Folders) {
        // Parents are drawn uniformly from the folders made so far, so early folders gather more
        // children; a parent at MaxDepth is skipped and another is drawn.
        const Folder& parent = folders[random() % folders.size()];
        if (parent.depth >= MaxDepth)
            continue;
        // The name carries the index the folder will take, so the names d1, d2 and so on never
        // repeat.
        Folder folder{parent.path + "/d" + std::to_string(folders.size()), parent.depth + 1};
        if (::mkdir(folder.path.c_str(), 0755) != 0) {
            std::perror(folder.path.c_str());
            return 1;
        }
        folders.push_back(std::move(folder));
    }
    const char* pictures[] = {".jpg", ".JPG", ".bmp", ".BMP"};
    const char* others[] = {".txt", ".png", ".dll", ".Jpg", ".gif", ".c", ".h", ""};
    for (int i = 0; i < Files; ++i) {
        const std::string& folder = folders[random() % folders.size()].path;
        // The first 5,000 files cycle through the four picture extensions, 1,250 of each; the rest
        // cycle through eight others, ".Jpg" and none among them.
        const char* extension = i < Pictures ? pictures[i % 4] : others[i % 8];
        if (!touch(folder + "/f" + std::to_string(i) + extension)) {
            std::perror(folder.c_str());
            return 1;
        }
    }
    return 0;
}
