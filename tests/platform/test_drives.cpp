/*
 * Tests drive and folder discovery. parseMountInfo turns mountinfo text into Mount records,
 * decoding escaped spaces and dropping malformed lines. DriveTable::fromMounts keeps local fixed
 * filesystems, orders them by root and gives them letters from A, up to MaxDrives. FolderListing
 * reads a folder's entries with a kind and attribute flags, and opens sub-folders relative to a
 * parent listing, refusing links and, when asked, other filesystems. mountPointOf finds the mount
 * that holds a path.
 */
#include "platform/core/drives.h"
#include "tests/support/suites.h"

#include <QDir>
#include <QFile>
#include <QMap>
#include <QTemporaryDir>
#include <QTest>

#include <sys/stat.h>

using namespace platform;

namespace {

// Mounts as a desktop with an EFI partition, a second disk, network shares,
// a USB stick (8:17 removable), a bind mount, a second mount of /home, the layers of a
// container and a mount hidden by a later one on the same place would list them.
const char* const DesktopMounts =
    "22 28 0:21 / /proc rw - proc proc rw\n"
    "23 28 0:22 / /sys rw - sysfs sysfs rw\n"
    "28 1 254:0 / / rw,relatime - ext4 /dev/vda rw\n"
    "29 28 0:26 / /run rw shared:5 - tmpfs tmpfs rw\n"
    "30 28 8:2 / /home rw shared:1 master:2 - ext4 /dev/sda2 rw\n"
    "31 28 8:1 / /boot/efi rw - vfat /dev/sda1 rw\n"
    "32 28 0:40 / /mnt/nas rw - nfs4 nas:/share rw\n"
    "33 28 0:41 / /mnt/remote rw - fuse.sshfs host: rw\n"
    "34 28 8:17 / /media/stick rw - vfat /dev/sdb1 rw\n"
    "35 28 8:2 /srv/data /srv rw - ext4 /dev/sda2 rw\n"
    "36 28 8:3 / /mnt/my\\040disk rw - ntfs3 /dev/sda3 rw\n"
    "37 28 8:2 / /also-home rw - ext4 /dev/sda2 rw\n"
    "38 28 0:50 / /var/lib/docker/overlay2/x/merged rw - overlay overlay rw\n"
    "39 28 0:51 / /hidden rw - ext4 /dev/sdc1 rw\n"
    "40 28 0:52 / /hidden rw - tmpfs tmpfs rw\n"
    "garbage line\n";

// Flattens the table into "letter=root" strings so the whole table can be checked in one
// comparison.
QStringList roots(const DriveTable& table) {
    QStringList all;
    for (const Drive& drive : table.drives())
        all.append(QString(QLatin1Char(drive.letter)) + QLatin1Char('=') + drive.root);
    return all;
}

} // namespace

class DrivesTest : public QObject {
    Q_OBJECT
private slots:
    void fixedFilesystemsBecomeDrives();
    void atMostSixteenDrives();
    void thisMachineHasDrives();
    void listsEntriesWithAttributes();
    void subFolders();
    void mountPoints();
};

void DrivesTest::fixedFilesystemsBecomeDrives() {
    const QList<Mount> mounts = parseMountInfo(DesktopMounts);
    // Sixteen lines minus the malformed last one leaves 15. Index 10 is the \040 line, with the
    // escape decoded to a space.
    QCOMPARE(mounts.size(), 15);
    QCOMPARE(mounts[10].mountPoint, QStringLiteral("/mnt/my disk"));
    QCOMPARE(mounts[4].fsType, QStringLiteral("ext4"));
    const auto removable = [](const QString& device) { return device == QStringLiteral("8:17"); };
    // Only four roots are lettered, each ending in a slash. B is /boot/efi and C is /home although
    // /home was mounted first, so letters follow the path rather than the mount order. The pseudo
    // and network filesystems, the overlay, the removable stick, the /srv bind, the second /home
    // mount and /hidden get no letter.
    QCOMPARE(roots(DriveTable::fromMounts(mounts, removable)),
             QStringList({QStringLiteral("A=/"), QStringLiteral("B=/boot/efi/"),
                          QStringLiteral("C=/home/"), QStringLiteral("D=/mnt/my disk/")}));
}

void DrivesTest::atMostSixteenDrives() {
    QByteArray text;
    // The mounts are listed from 20 down to 1; for i = 7 the line reads "7 1 8:7 / /d07 rw - xfs
    // /dev/x rw". Zero-padding makes the text order of the paths match their numbers.
    for (int i = 20; i >= 1; --i)
        text += QStringLiteral("%1 1 8:%1 / /d%2 rw - xfs /dev/x rw\n")
                    .arg(i)
                    .arg(i, 2, 10, QLatin1Char('0'))
                    .toLatin1();
    const DriveTable table =
        DriveTable::fromMounts(parseMountInfo(text), [](const QString&) { return false; });
    // Twenty candidates are cut to MaxDrives, keeping the lowest paths /d01 to /d16, so the
    // sixteenth letter, P, is the last.
    QCOMPARE(table.drives().size(), DriveTable::MaxDrives);
    QCOMPARE(table.drives().first().root, QStringLiteral("/d01/"));
    QCOMPARE(table.drives().last().letter, 'P');
    QCOMPARE(table.drives().last().root, QStringLiteral("/d16/"));
}

void DrivesTest::thisMachineHasDrives() {
    const DriveTable table = DriveTable::mounted();
    // Letters on the real machine run from A with no gaps, and each root exists. The skip comes
    // after the loop, so an empty table simply skips.
    for (qsizetype i = 0; i < table.drives().size(); ++i) {
        QCOMPARE(table.drives()[i].letter, char('A' + i));
        QVERIFY(QDir(table.drives()[i].root).exists());
    }
    if (table.drives().isEmpty())
        QSKIP("no local disk mounted here");
}

void DrivesTest::listsEntriesWithAttributes() {
    QTemporaryDir dir;
    const auto put = [&](const QString& name) {
        QFile file(dir.filePath(name));
        QVERIFY(file.open(QIODevice::WriteOnly));
    };
    put(QStringLiteral("plain.jpg"));
    put(QStringLiteral(".hidden"));
    QVERIFY(QDir(dir.path()).mkdir(QStringLiteral("folder")));
    QVERIFY(QDir(dir.path()).mkdir(QStringLiteral(".config")));
    QVERIFY(
        QFile::link(dir.filePath(QStringLiteral("folder")), dir.filePath(QStringLiteral("link"))));
    // A named pipe is made to give the listing a Special entry; mkfifo returns 0 on success.
    QCOMPARE(::mkfifo(qPrintable(dir.filePath(QStringLiteral("pipe"))), 0600), 0);

    FolderListing listing(QFile::encodeName(dir.path()));
    QVERIFY(listing.isOpen());
    QMap<QString, QPair<EntryKind, int>> seen;
    FolderEntry entry;
    // next fills entry until it returns false. Since the maps must be equal, "." and ".." are
    // never reported.
    while (listing.next(entry))
        seen.insert(QString::fromUtf8(entry.name), {entry.kind, entry.attributes});
    // A leading dot adds Hidden and a folder adds Folder. The link is reported as a Link with no
    // flags rather than as the folder it points to.
    const QMap<QString, QPair<EntryKind, int>> expected = {
        {QStringLiteral("plain.jpg"), {EntryKind::File, 0}},
        {QStringLiteral(".hidden"), {EntryKind::File, attribute::Hidden}},
        {QStringLiteral("folder"), {EntryKind::Folder, attribute::Folder}},
        {QStringLiteral(".config"), {EntryKind::Folder, attribute::Folder | attribute::Hidden}},
        {QStringLiteral("link"), {EntryKind::Link, 0}},
        {QStringLiteral("pipe"), {EntryKind::Special, 0}},
    };
    QCOMPARE(seen, expected);
}

// A sub-folder opens relative to its parent; a link to a folder never opens as one.
void DrivesTest::subFolders() {
    QTemporaryDir dir;
    QVERIFY(QDir(dir.path()).mkpath(QStringLiteral("folder/inner")));
    QVERIFY(
        QFile::link(dir.filePath(QStringLiteral("folder")), dir.filePath(QStringLiteral("link"))));
    const FolderListing top(QFile::encodeName(dir.path()));
    // The parent listing opens the sub-folder by name; the flag set to true asks it to stay on the
    // parent's filesystem.
    const FolderListing folder(top, "folder", true);
    QCOMPARE(folder.status(), FolderListing::Status::Open);
    // A link to a folder, a missing name and a missing absolute path all give Failed.
    QCOMPARE(FolderListing(top, "link", true).status(), FolderListing::Status::Failed);
    QCOMPARE(FolderListing(top, "missing", true).status(), FolderListing::Status::Failed);
    QCOMPARE(FolderListing(QByteArray("/nonexistent/folder")).status(),
             FolderListing::Status::Failed);

    struct stat dev {};
    struct stat shm {};
    // The filesystem check needs /dev/shm on a device other than /dev's, as st_dev tells, so the
    // test is skipped otherwise.
    if (::stat("/dev", &dev) != 0 || ::stat("/dev/shm", &shm) != 0 || dev.st_dev == shm.st_dev)
        QSKIP("no separate filesystem mounted on /dev/shm");
    const FolderListing devices(QByteArray("/dev"));
    // With the flag set, crossing onto /dev/shm's filesystem gives OtherFilesystem; without it the
    // folder opens.
    QCOMPARE(FolderListing(devices, "shm", true).status(), FolderListing::Status::OtherFilesystem);
    QCOMPARE(FolderListing(devices, "shm", false).status(), FolderListing::Status::Open);
}

void DrivesTest::mountPoints() {
    // The root maps to itself and a missing path to an empty string. A path nested inside /dev/shm
    // maps to "/dev/shm/", with a trailing slash.
    QCOMPARE(mountPointOf(QStringLiteral("/")), QStringLiteral("/"));
    QCOMPARE(mountPointOf(QStringLiteral("/nonexistent/folder")), QString());
    struct stat dev {};
    struct stat shm {};
    if (::stat("/dev", &dev) != 0 || ::stat("/dev/shm", &shm) != 0 || dev.st_dev == shm.st_dev)
        QSKIP("no separate filesystem mounted on /dev/shm");
    // QTemporaryDir replaces the XXXXXX with a unique suffix, so the folder lies on the /dev/shm
    // mount and is removed afterwards.
    QTemporaryDir inside(QStringLiteral("/dev/shm/veldor-mount-XXXXXX"));
    QVERIFY(QDir(inside.path()).mkpath(QStringLiteral("a/b")));
    QCOMPARE(mountPointOf(inside.filePath(QStringLiteral("a/b"))), QStringLiteral("/dev/shm/"));
}

REGISTER_SUITE(DrivesTest);
#include "test_drives.moc"
