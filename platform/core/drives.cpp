/*
 * Reads the mounted filesystems from /proc/self/mountinfo and turns the local fixed ones into
 * lettered drives. Also finds the mount point above a path, and lists folders with raw getdents64
 * calls. parseMountInfo splits lines into Mount records, and DriveTable::fromMounts filters and
 * letters them with a caller-given removable test, which mounted() answers from sysfs. A
 * FolderListing owns one directory descriptor; a child opens relative to its parent's descriptor,
 * never through a link, and can be kept from crossing onto another filesystem. noOpenat2 is shared
 * by all threads and is set at most once.
 */
#include "platform/core/drives.h"

#include <QFile>
#include <QFileInfo>

#include <algorithm>
#include <atomic>

#include <cerrno>
#include <cstring>
#include <dirent.h>
#include <fcntl.h>
#include <linux/openat2.h>
#include <sys/stat.h>
#include <sys/syscall.h>
#include <unistd.h>

namespace platform {
namespace {

// Filesystems that live on a local disk. Everything else (proc, sysfs, tmpfs, network and
// FUSE filesystems, optical discs) is not a drive. An overlay is one only as the root of a
// container: elsewhere it shows the layers of containers, not a disk.
bool isDriveFilesystem(const Mount& mount) {
    // Built once, on the first call.
    static const QStringList fixed = {
        QStringLiteral("ext2"),  QStringLiteral("ext3"),     QStringLiteral("ext4"),
        QStringLiteral("xfs"),   QStringLiteral("btrfs"),    QStringLiteral("f2fs"),
        QStringLiteral("jfs"),   QStringLiteral("reiserfs"), QStringLiteral("zfs"),
        QStringLiteral("vfat"),  QStringLiteral("exfat"),    QStringLiteral("ntfs"),
        QStringLiteral("ntfs3"), QStringLiteral("fuseblk"),  QStringLiteral("hfsplus"),
    };
    if (mount.fsType == QStringLiteral("overlay"))
        return mount.mountPoint == QStringLiteral("/");
    return fixed.contains(mount.fsType);
}

bool isOctalDigit(char c) {
    return c >= '0' && c <= '7';
}

// mountinfo writes blanks, tabs, newlines and backslashes as octal escapes ("\040").
QString unescapeMountField(QByteArrayView field) {
    QByteArray bytes;
    bytes.reserve(field.size());
    for (qsizetype i = 0; i < field.size(); ++i) {
        // Only a backslash followed by three octal digits is decoded: "a\040b" gives 0*64 + 4*8 +
        // 0 = 32, a blank, so "a b". Any other backslash is copied as it is.
        if (field[i] == '\\' && i + 3 < field.size() && isOctalDigit(field[i + 1]) &&
            isOctalDigit(field[i + 2]) && isOctalDigit(field[i + 3])) {
            bytes.append(
                char((field[i + 1] - '0') * 64 + (field[i + 2] - '0') * 8 + (field[i + 3] - '0')));
            i += 3;
        } else {
            bytes.append(field[i]);
        }
    }
    return QFile::decodeName(bytes);
}

std::optional<Mount> parseMountLine(QByteArrayView line) {
    // Fields 2, 3 and 4 are the device, the root and the mount point; optional fields follow field
    // 5 up to a lone "-", then come the filesystem type and the source. Blanks inside fields are
    // escaped, so splitting on ' ' is exact.
    const QList<QByteArray> fields = line.toByteArray().split(' ');
    const qsizetype dash = fields.indexOf(QByteArray("-"));
    // With no optional fields the dash is field 6, so a smaller index is malformed. A blank line,
    // such as the one after the final newline, has no dash and is dropped.
    if (dash < 6 || dash + 2 >= fields.size())
        return std::nullopt;
    Mount mount;
    mount.device = QString::fromLatin1(fields[2]);
    mount.root = unescapeMountField(fields[3]);
    mount.mountPoint = unescapeMountField(fields[4]);
    mount.fsType = QString::fromLatin1(fields[dash + 1]);
    mount.source = unescapeMountField(fields[dash + 2]);
    return mount;
}

QString withSlash(QString path) {
    if (!path.endsWith(QLatin1Char('/')))
        path += QLatin1Char('/');
    return path;
}

bool readsOne(const QString& path) {
    QFile file(path);
    // Only the first byte is read: "1" marks the device removable.
    return file.open(QIODevice::ReadOnly) && file.read(1) == "1";
}

// A disk the kernel marks removable, or one on USB (USB disks often are not marked).
bool blockDeviceRemovable(const QString& device) {
    // /sys/dev/block/MAJOR:MINOR is a link into the device tree, so the resolved path shows the
    // bus. For a partition, the parent folder is the whole disk, whose removable file is read
    // through "/../removable".
    const QString sys = QFileInfo(QStringLiteral("/sys/dev/block/") + device).canonicalFilePath();
    if (sys.isEmpty())
        return false;
    return sys.contains(QStringLiteral("/usb")) || readsOne(sys + QStringLiteral("/removable")) ||
           readsOne(sys + QStringLiteral("/../removable"));
}

// One buffer per listing, made at the first call of next().
constexpr size_t ListingBufferSize = 32 * 1024;

// Set once the kernel (or a sandbox) turns openat2 down; then a stat of both folders tells.
std::atomic<bool> noOpenat2{false};

bool sameDevice(int a, int b) {
    struct stat sa {};
    struct stat sb {};
    return ::fstat(a, &sa) == 0 && ::fstat(b, &sb) == 0 && sa.st_dev == sb.st_dev;
}

// Opens a sub-folder, never through a symbolic link. Kept on one filesystem, the kernel
// refuses a mount point itself (EXDEV), which costs no stat per folder.
int openSubFolder(int parent, const char* name, bool sameFilesystem) {
    // With O_NOFOLLOW, a name that is a symbolic link fails to open instead of opening its target.
    constexpr int flags = O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC;
    if (!sameFilesystem)
        return ::openat(parent, name, flags);
    if (!noOpenat2) {
        open_how how{};
        how.flags = flags;
        how.resolve = RESOLVE_NO_XDEV;
        const auto fd = int(::syscall(SYS_openat2, parent, name, &how, sizeof how));
        // Only ENOSYS means openat2 is missing. Any other failure, such as EXDEV at a mount point
        // or ELOOP for a link, is a real answer and is returned as it is.
        if (fd >= 0 || errno != ENOSYS)
            return fd;
        noOpenat2 = true;
    }
    // Without openat2, the folder is opened and its device compared. On a mismatch the descriptor
    // is closed and errno set to EXDEV, so opened() reports OtherFilesystem as on the openat2
    // path.
    const int fd = ::openat(parent, name, flags);
    if (fd >= 0 && !sameDevice(parent, fd)) {
        ::close(fd);
        errno = EXDEV;
        return -1;
    }
    return fd;
}

} // namespace

QList<Mount> parseMountInfo(QByteArrayView text) {
    QList<Mount> mounts;
    // Lines that do not parse are skipped, so a damaged line loses only itself.
    for (const QByteArray& line : text.toByteArray().split('\n')) {
        if (const std::optional<Mount> mount = parseMountLine(line))
            mounts.append(*mount);
    }
    return mounts;
}

DriveTable DriveTable::fromMounts(const QList<Mount>& mounts,
                                  const std::function<bool(const QString&)>& isRemovable) {
    QStringList points;
    QStringList devices;
    for (qsizetype i = 0; i < mounts.size(); ++i) {
        const Mount& mount = mounts[i];
        // A later mount on the same point is stacked over this one and hides it, so only the last
        // mount of each point can become a drive.
        const auto hides = [&](const Mount& later) { return later.mountPoint == mount.mountPoint; };
        // Bind mounts of a sub-folder and second mounts of a filesystem show a drive again.
        if (std::any_of(mounts.begin() + i + 1, mounts.end(), hides) ||
            mount.root != QStringLiteral("/") || devices.contains(mount.device) ||
            !isDriveFilesystem(mount) || isRemovable(mount.device))
            continue;
        // Later mounts of this device are skipped, so the first mount of a filesystem in file
        // order names its drive.
        devices.append(mount.device);
        points.append(mount.mountPoint);
    }
    // Each mount point is kept once: "/" first, then the rest in order.
    std::sort(points.begin(), points.end(), [](const QString& a, const QString& b) {
        // "/" sorts before everything and the rest compare as strings: "/home", "/", "/data"
        // become A "/", B "/data/", C "/home/".
        const bool aRoot = a == QStringLiteral("/");
        const bool bRoot = b == QStringLiteral("/");
        return aRoot != bRoot ? aRoot : a < b;
    });
    QList<Drive> drives;
    // Only the first MaxDrives points get letters, A to P by position; the rest are dropped.
    for (const QString& point : points.mid(0, MaxDrives))
        drives.append({char('A' + drives.size()), withSlash(point), DriveType::Fixed});
    return DriveTable(drives);
}

DriveTable DriveTable::mounted() {
    QFile file(QStringLiteral("/proc/self/mountinfo"));
    // Without mountinfo the table is empty and no drive is searched.
    if (!file.open(QIODevice::ReadOnly))
        return {};
    return fromMounts(parseMountInfo(file.readAll()), blockDeviceRemovable);
}

QString mountPointOf(const QString& path) {
    // canonicalFilePath resolves links and is empty for a path that does not exist, which returns
    // an empty string below.
    QByteArray current = QFile::encodeName(QFileInfo(path).canonicalFilePath());
    struct stat here {};
    if (current.isEmpty() || ::stat(current.constData(), &here) != 0)
        return {};
    // Climbs one component at a time while the parent is on the same device. Example: for
    // "/home/u/f" with /home on its own filesystem, "/home/u" and "/home" match but "/" does not,
    // giving "/home/".
    while (current != "/") {
        const qsizetype slash = current.lastIndexOf('/');
        // A last slash at index 0, as in "/home", makes the parent "/".
        const QByteArray parent = slash <= 0 ? QByteArray("/") : current.left(slash);
        struct stat above {};
        if (::stat(parent.constData(), &above) != 0 || above.st_dev != here.st_dev)
            break;
        current = parent;
    }
    return withSlash(QFile::decodeName(current));
}

FolderListing::FolderListing(const QByteArray& path) {
    // On failure opened() reads errno, so nothing may run between open and this call.
    opened(::open(path.constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
}

FolderListing::FolderListing(const FolderListing& parent, const char* name, bool sameFilesystem) {
    // A child of a listing that did not open keeps fd -1 and status Failed.
    if (parent.fd_ >= 0)
        opened(openSubFolder(parent.fd_, name, sameFilesystem));
}

FolderListing::~FolderListing() {
    if (fd_ >= 0)
        ::close(fd_);
}

// Any errno other than EXDEV, EACCES or EPERM leaves the status Failed.
void FolderListing::opened(int fd) {
    if (fd >= 0) {
        fd_ = fd;
        status_ = Status::Open;
    } else if (errno == EXDEV) {
        status_ = Status::OtherFilesystem;
    } else if (errno == EACCES || errno == EPERM) {
        status_ = Status::Denied;
    }
}

bool FolderListing::next(FolderEntry& entry) {
    if (fd_ < 0)
        return false;
    for (;;) {
        if (offset_ >= filled_) {
            if (!buffer_)
                buffer_ = std::make_unique<char[]>(ListingBufferSize);
            const ssize_t n = ::getdents64(fd_, buffer_.get(), ListingBufferSize);
            // 0 at the end of the folder and -1 on error both end the listing.
            if (n <= 0)
                return false;
            filled_ = n;
            offset_ = 0;
        }
        const auto* e = reinterpret_cast<const dirent64*>(buffer_.get() + offset_);
        // Records vary in length; d_reclen is the distance to the next one in the buffer.
        offset_ += e->d_reclen;
        const char* name = e->d_name;
        if (std::strcmp(name, ".") == 0 || std::strcmp(name, "..") == 0)
            continue;
        unsigned char type = e->d_type;
        // Some filesystems give no type in the entry; then one fstatat without following links
        // finds it, so a link stays Link.
        if (type == DT_UNKNOWN) {
            struct stat st {};
            if (::fstatat(fd_, name, &st, AT_SYMLINK_NOFOLLOW) != 0)
                continue; // gone since the folder was read
            type = IFTODT(st.st_mode);
        }
        entry.name = name;
        entry.kind = type == DT_DIR   ? EntryKind::Folder
                     : type == DT_REG ? EntryKind::File
                     : type == DT_LNK ? EntryKind::Link
                                      : EntryKind::Special;
        entry.attributes = (entry.kind == EntryKind::Folder ? attribute::Folder : 0) |
                           (name[0] == '.' ? attribute::Hidden : 0);
        return true;
    }
}

bool FolderListing::isRegularFile(const FolderEntry& entry) const {
    // fstatat with flags 0 follows the link through this listing's descriptor; a broken link, or
    // one to a folder, gives false.
    if (entry.kind != EntryKind::Link)
        return entry.kind == EntryKind::File;
    struct stat st {};
    return ::fstatat(fd_, entry.name, &st, 0) == 0 && S_ISREG(st.st_mode);
}

} // namespace platform
