#pragma once

#include <QString>
#include <QStringList>

#include <chrono>
#include <functional>

namespace platform {
class DriveTable;
}

namespace pictures {

constexpr int MaxFolderDepth = 20;

enum class WalkEnd {
    Complete,
    TooDeep,    // a folder more than MaxFolderDepth levels below its drive root
    TooMany,    // one picture more than the limit
    Unlistable, // a folder that could not be listed for another reason than permission
    Stopped,    // the user asked to stop
};

struct WalkControl {
    // Told the folder being searched and the pictures found so far, at the first folder and
    // then at most once per interval; the program lets pending events through here.
    std::function<void(const QString& folder, int found)> progress;
    std::chrono::milliseconds progressInterval{100};
    // Checked at every folder and between the entries of a folder; set, it ends the search.
    const bool* stopRequested = nullptr;
};

struct WalkResult {
    QStringList paths; // in the order found, at most the limit
    WalkEnd end = WalkEnd::Complete;
};

// The four characters from the first dot of a file name are exactly ".BMP", ".bmp", ".JPG"
// or ".jpg".
bool hasPictureExtension(const char* name);

// Attribute values 16..23 (the folder flag with any of read-only, hidden and system) are a
// folder; anything else is a file.
bool isFolderAttribute(int attributes);

// Every picture on the fixed drives A..P in drive order, hidden ones included, never crossing
// into another filesystem and never entering a symbolic link. A name counts when it leads to
// a regular file and the list file can hold it. The first limit or stop ends the whole search;
// folders the user may not read are passed over.
WalkResult searchDrives(const platform::DriveTable& drives, int fileLimit,
                        const WalkControl& control = {});

// The same walk of one folder and its subfolders, depths counted from `folder`.
WalkResult searchFolder(const QString& folder, int fileLimit, const WalkControl& control = {});

} // namespace pictures
