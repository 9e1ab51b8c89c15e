#include "platform/core/program_module.h"

#include <QFile>

#include <algorithm>
#include <dlfcn.h>
#include <filesystem>
#include <vector>

namespace platform {
namespace {

// Where the install puts a module relative to the program (bin/../lib/veldor), and, for a
// program in the build tree, which is built a folder deeper below the tree than bin is below
// the prefix, one folder further up. Never a path by name, which the library search would
// look for in other folders too.
std::vector<std::filesystem::path> modulePaths(const char* file) {
    std::error_code error;
    const auto program = std::filesystem::read_symlink("/proc/self/exe", error);
    if (error)
        return {};
    const auto fromBin = std::filesystem::path(VELDOR_MODULE_DIR_FROM_BIN) / file;
    const auto folder = program.parent_path();
    return {folder / fromBin, folder.parent_path() / fromBin};
}

bool isThere(const std::filesystem::path& path) {
    std::error_code error;
    return std::filesystem::exists(path, error);
}

} // namespace

ProgramModule loadProgramModule(const char* file, const char* entry) {
    const std::vector<std::filesystem::path> paths = modulePaths(file);
    const auto found = std::find_if(paths.begin(), paths.end(), isThere);
    if (found == paths.end())
        return {nullptr, paths.empty() ? QStringLiteral("プログラムの場所が分かりません")
                                       : QFile::decodeName(paths.front().c_str()) +
                                             QStringLiteral(" がありません")};
    void* module = ::dlopen(found->c_str(), RTLD_NOW | RTLD_LOCAL);
    if (!module)
        return {nullptr, QString::fromLocal8Bit(::dlerror())};
    void* point = ::dlsym(module, entry);
    if (!point)
        return {nullptr, QString::fromLocal8Bit(::dlerror())};
    return {point, {}};
}

} // namespace platform
