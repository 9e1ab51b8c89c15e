/*
 * Walks folder trees depth-first, collecting picture paths up to a limit, for one folder or for
 * each fixed drive in letter order. A single Walker holds the path buffer of the folder being
 * listed, the paths found so far, and the progress timer. In searchDrives, one walker serves every
 * drive, so its limit counts across drives. Any result other than Complete ends the walk at once,
 * returned up through every folder level.
 */
#include "pictures/picture_walk.h"

#include "platform/core/data_paths.h"
#include "platform/core/drives.h"

#include <QElapsedTimer>
#include <QFile>

#include <algorithm>
#include <cstring>

namespace pictures {
namespace {

class Walker {
public:
    // Only a reference to `control` is kept, so the caller's WalkControl must outlive the walker.
    Walker(int fileLimit, const WalkControl& control) : limit_(fileLimit), control_(control) {}

    // Depths count from `root`.
    WalkEnd searchFrom(const QString& root) {
        path_ = QFile::encodeName(root);
        if (!path_.endsWith('/'))
            path_ += '/';
        platform::FolderListing folder(path_);
        // A root that cannot be opened gives passOver's result instead of a walk.
        return folder.isOpen() ? SearchDayGraphics(folder, 0) : passOver(folder);
    }

    QStringList paths;

private:
    // Folders the user may not read and other filesystems are no failure of the search.
    static WalkEnd passOver(const platform::FolderListing& folder) {
        return folder.status() == platform::FolderListing::Status::Failed ? WalkEnd::Unlistable
                                                                          : WalkEnd::Complete;
    }

    // `path_` is the open folder's path, ending in '/'; `level` its depth below the root.
    WalkEnd SearchDayGraphics(platform::FolderListing& folder, int level) {
        // This check runs once per folder, before any entry is read.
        if (stopRequested())
            return WalkEnd::Stopped;
        platform::FolderEntry entry;
        while (folder.next(entry)) {
            // Also between entries, so that a stop is seen inside a folder of any size.
            if (stopRequested())
                return WalkEnd::Stopped;
            WalkEnd end = WalkEnd::Complete;
            // The folder test comes first, so a folder named like a picture is entered, never
            // recorded.
            if (isFolderAttribute(entry.attributes))
                end = enter(folder, entry.name, level + 1);
            else if (hasPictureExtension(entry.name) && folder.isRegularFile(entry))
                end = record(entry.name);
            // A non-Complete result from a subfolder, Unlistable included, ends this folder and
            // every folder above it.
            if (end != WalkEnd::Complete)
                return end;
        }
        return WalkEnd::Complete;
    }

    WalkEnd enter(const platform::FolderListing& parent, const char* name, int level) {
        // The root is level 0, so a folder at level 21 returns TooDeep without being opened.
        if (level > MaxFolderDepth)
            return WalkEnd::TooDeep;
        // The path grows by "name/" while the subfolder is walked and is cut back after, so
        // siblings see the parent's path.
        const qsizetype mark = path_.size();
        path_.append(name).append('/');
        platform::FolderListing folder(parent, name, true);
        const WalkEnd end = folder.isOpen() ? SearchDayGraphics(folder, level) : passOver(folder);
        path_.truncate(mark);
        return end;
    }

    WalkEnd record(const char* name) {
        std::optional<QString> path = platform::storablePath(path_ + name);
        if (!path)
            return WalkEnd::Complete;
        // Unstorable names return above without counting. The first storable picture past the
        // limit returns TooMany, leaving `paths` at exactly the limit.
        if (paths.size() >= limit_)
            return WalkEnd::TooMany;
        paths.append(std::move(*path));
        return WalkEnd::Complete;
    }

    bool stopRequested() {
        // The invalid timer makes the first check report at once; later reports wait for the
        // interval.
        if (control_.progress && (!sinceProgress_.isValid() ||
                                  sinceProgress_.elapsed() >= control_.progressInterval.count())) {
            sinceProgress_.start();
            control_.progress(QFile::decodeName(path_), int(paths.size()));
        }
        // A null stop flag means the walk cannot be stopped.
        return control_.stopRequested != nullptr && *control_.stopRequested;
    }

    const int limit_;
    const WalkControl& control_;
    QByteArray path_;
    QElapsedTimer sinceProgress_;
};

} // namespace

bool hasPictureExtension(const char* name) {
    // For "photo.v2.jpg", the dot found is the first one, so ".v2." is compared and the name is
    // refused. "a.bmpx" is accepted, because only four characters are compared.
    const char* dot = std::strchr(name, '.');
    if (dot == nullptr)
        return false;
    for (const char* extension : {".BMP", ".bmp", ".JPG", ".jpg"}) {
        if (std::strncmp(dot, extension, 4) == 0)
            return true;
    }
    return false;
}

bool isFolderAttribute(int attributes) {
    return attributes >= 16 && attributes <= 23;
}

WalkResult searchDrives(const platform::DriveTable& drives, int fileLimit,
                        const WalkControl& control) {
    QList<platform::Drive> order = drives.drives();
    // The stable sort orders drives by letter and keeps the table order for equal letters.
    std::stable_sort(order.begin(), order.end(),
                     [](const auto& a, const auto& b) { return a.letter < b.letter; });
    Walker walker(fileLimit, control);
    WalkEnd end = WalkEnd::Complete;
    for (const platform::Drive& drive : order) {
        // Drives outside A..P, and drives that are not fixed, are skipped.
        if (drive.letter < 'A' || drive.letter > 'P' || drive.type != platform::DriveType::Fixed)
            continue;
        end = walker.searchFrom(drive.root);
        // Paths from earlier drives are kept, and the ending reason is the first non-Complete one.
        if (end != WalkEnd::Complete)
            break;
    }
    return {std::move(walker.paths), end};
}

WalkResult searchFolder(const QString& folder, int fileLimit, const WalkControl& control) {
    Walker walker(fileLimit, control);
    const WalkEnd end = walker.searchFrom(folder);
    return {std::move(walker.paths), end};
}

} // namespace pictures
