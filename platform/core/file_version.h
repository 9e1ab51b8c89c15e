#pragma once

#include <QString>

namespace platform {

// What tells one state of a file from another without reading it: writing a file changes its
// size or its times, and replacing it gives a new inode.
struct FileVersion {
    qint64 size = -1; // -1 when there is no such file
    quint64 device = 0;
    quint64 inode = 0;
    qint64 modifiedNs = 0;
    qint64 changedNs = 0;
    bool operator==(const FileVersion&) const = default;
};

// The file at `path`, links followed.
FileVersion fileVersion(const QString& path);

} // namespace platform
