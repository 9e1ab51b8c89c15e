#pragma once

#include <QByteArray>
#include <QList>
#include <QString>

#include <sys/types.h>

#include <functional>
#include <memory>

namespace platform {

// Drive types as the picture search asks for them; only fixed drives are searched.
enum class DriveType { Unknown = 0, Removable = 2, Fixed = 3, Remote = 4, CdRom = 5, RamDisk = 6 };

struct Drive {
    char letter = 'A'; // 'A'..'Z'
    QString root;      // the folder the drive stands for, ending in '/'
    DriveType type = DriveType::Fixed;
};

// One line of /proc/self/mountinfo.
struct Mount {
    QString mountPoint;
    QString root; // the folder of the filesystem mounted there; "/" unless a bind mount
    QString fsType;
    QString source;
    QString device; // "major:minor"
};

QList<Mount> parseMountInfo(QByteArrayView text);

// The drives of this machine: the mounted local fixed filesystems as A..P, "/" first and the
// rest by mount point. Tests build one from folders of their own.
class DriveTable {
public:
    static constexpr int MaxDrives = 16;

    DriveTable() = default;
    explicit DriveTable(QList<Drive> drives) : drives_(std::move(drives)) {}

    // `isRemovable` tells a block device's "major:minor" that can be unplugged.
    static DriveTable fromMounts(const QList<Mount>& mounts,
                                 const std::function<bool(const QString&)>& isRemovable);
    static DriveTable mounted();

    const QList<Drive>& drives() const { return drives_; }

private:
    QList<Drive> drives_;
};

// The mount point of the filesystem that holds `path` (the root of its drive), ending in '/'.
QString mountPointOf(const QString& path);

// Attribute values of a folder entry.
namespace attribute {
constexpr int Hidden = 2;
constexpr int Folder = 16;
} // namespace attribute

enum class EntryKind {
    File,    // an ordinary file
    Folder,  // a real folder, never a symbolic link
    Link,    // a symbolic link, whatever it points to
    Special, // a device, pipe or socket
};

struct FolderEntry {
    const char* name = nullptr; // file-system bytes, valid until the next call of next()
    EntryKind kind = EntryKind::File;
    int attributes = 0; // Folder, Hidden for a name starting with '.'
};

// The entries of one folder, "." and ".." left out, in the order the system returns them.
// The kind comes from the directory entry; an entry is looked at only when the file system
// does not give its type, so listing a folder costs no call per file.
class FolderListing {
public:
    enum class Status { Open, Denied, OtherFilesystem, Failed };

    explicit FolderListing(const QByteArray& path);
    // A sub-folder of an open listing, opened without following a symbolic link. With
    // `sameFilesystem` a folder on another filesystem (a mount point) is not opened.
    FolderListing(const FolderListing& parent, const char* name, bool sameFilesystem);
    ~FolderListing();
    FolderListing(const FolderListing&) = delete;
    FolderListing& operator=(const FolderListing&) = delete;

    Status status() const { return status_; }
    bool isOpen() const { return status_ == Status::Open; }
    bool next(FolderEntry& entry);
    // The entry just listed is a regular file, or a symbolic link that leads to one.
    bool isRegularFile(const FolderEntry& entry) const;

private:
    void opened(int fd);

    int fd_ = -1;
    std::unique_ptr<char[]> buffer_;
    qsizetype filled_ = 0;
    qsizetype offset_ = 0;
    Status status_ = Status::Failed;
};

} // namespace platform
