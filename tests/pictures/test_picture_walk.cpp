/*
 * Checks the recursive picture search over drives and the one-folder listing: which names count as
 * pictures, which entries are entered or skipped, the depth and count limits, which drives are
 * searched and in what order, and how a WalkControl's progress callback and stop flag steer the
 * walk. Drives come from hand-built DriveTables, mostly a single fixed drive A rooted in the
 * workspace. Fifos, symlinks, device links and permissions are made with POSIX calls, so the tests
 * need a POSIX filesystem.
 */
#include "fixture.h"
#include "pictures/daily_list.h"
#include "pictures/folder_pictures.h"
#include "pictures/picture_search.h"
#include "pictures/picture_walk.h"
#include "platform/core/drives.h"
#include "platform/core/textfile.h"
#include "tests/support/scripted_messages.h"
#include "tests/support/suites.h"

#include <QTest>

#include <memory>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

using namespace pictures;
using platform::DriveType;

// Lets DriveType sit in a QTest data column.
Q_DECLARE_METATYPE(platform::DriveType)

namespace {

const QDate Today(2026, 12, 11);

// Creates the folder first, and gives the root a trailing slash.
platform::DriveTable driveOf(const Workspace& workspace,
                             const QString& folder = QStringLiteral("A")) {
    QDir().mkpath(workspace.path(folder));
    return platform::DriveTable(
        {{'A', workspace.path(folder) + QLatin1Char('/'), DriveType::Fixed}});
}

// `levels` nested folders below A, a picture in the deepest.
QString deepPicture(const Workspace& workspace, int levels) {
    // For levels 3 this builds A/d1/d2/d3, and the picture goes into A/d1/d2/d3/deep.jpg.
    QString relative = QStringLiteral("A");
    for (int i = 1; i <= levels; ++i)
        relative += QStringLiteral("/d%1").arg(i);
    return workspace.put(relative + QStringLiteral("/deep.jpg"));
}

} // namespace

class PictureWalkTest : public QObject {
    Q_OBJECT
private slots:
    void init() { workspace_ = std::make_unique<Workspace>(); }
    void cleanup() { workspace_.reset(); }
    void extensionFromTheFirstDot_data();
    void extensionFromTheFirstDot();
    void walksTheTreeWithoutFollowingLinks();
    void collectsOnlyWhatTheListCanHold_data();
    void collectsOnlyWhatTheListCanHold();
    void depth_data();
    void depth();
    void limitOfPictures();
    void onlyFixedDrivesAToP_data();
    void onlyFixedDrivesAToP();
    void drivesInLetterOrder();
    void staysOnItsFilesystem();
    void passesOverFoldersItMayNotRead();
    void progressAndStop();
    void stopInsideOneFolder();
    void progressIsThrottled();

private:
    std::unique_ptr<Workspace> workspace_;
};

// The rows follow one rule: the text after the first dot must begin with BMP, bmp, JPG or jpg.
// photo.Bmp is left out, a.b.bmp is left out because b.bmp follows its first dot, and x.BMP.txt,
// a.bmpx and .bmp are collected.
void PictureWalkTest::extensionFromTheFirstDot_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<bool>("collected");
    const auto row = [](const char* name, bool collected) {
        // The row name doubles as the file name.
        QTest::newRow(name) << QString::fromUtf8(name) << collected;
    };
    row("a.BMP", true);
    row("a.bmp", true);
    row("a.JPG", true);
    row("a.jpg", true);
    row("photo.Bmp", false);
    row("a.b.bmp", false);
    row("x.BMP.txt", true);
    row("a.bmpx", true);
    row("nodot", false);
    row("a.gif", false);
    row("a.bm", false);
    row(".bmp", true);
    row(".hidden.jpg", false);
    row("写真.JPG", true);
}

void PictureWalkTest::extensionFromTheFirstDot() {
    QFETCH(QString, name);
    QFETCH(bool, collected);
    const QString path = workspace_->put(QStringLiteral("A/") + name);
    const WalkResult found = searchDrives(driveOf(*workspace_), 5000);
    // Complete means the walk ran to its end, with no stop or limit.
    QCOMPARE(found.end, WalkEnd::Complete);
    QCOMPARE(found.paths, collected ? QStringList{path} : QStringList{});
}

// Hidden folders are searched, a link to a picture is a picture, a link to a folder is never
// entered (so a loop ends), and devices, pipes and sockets are no pictures.
void PictureWalkTest::walksTheTreeWithoutFollowingLinks() {
    QStringList expected;
    for (const char* name : {"A/1.BMP", "A/2.BMP", "A/3.BMP", "A/4.JPG", "A/5.JPG",
                             "A/.cache/thumb.jpg", "A/sub/deeper/x.bmp"})
        expected.append(workspace_->put(QString::fromLatin1(name)));
    workspace_->put(QStringLiteral("A/.hidden.jpg"));
    // A/sub/loop links back to A; entering it would repeat the tree without end.
    QVERIFY(QFile::link(workspace_->path(QStringLiteral("A")),
                        workspace_->path(QStringLiteral("A/sub/loop"))));
    // The link is collected under its own path, not under the path of 1.BMP.
    QVERIFY(QFile::link(workspace_->path(QStringLiteral("A/1.BMP")),
                        workspace_->path(QStringLiteral("A/link.jpg"))));
    expected.append(workspace_->path(QStringLiteral("A/link.jpg")));
    // A named pipe with a picture name must not be collected.
    QCOMPARE(::mkfifo(qPrintable(workspace_->path(QStringLiteral("A/pipe.jpg"))), 0600), 0);

    const WalkResult found = searchDrives(driveOf(*workspace_), 5000);
    QCOMPARE(found.end, WalkEnd::Complete);
    QCOMPARE(sorted(found.paths), sorted(expected));
}

void PictureWalkTest::collectsOnlyWhatTheListCanHold_data() {
    QTest::addColumn<QByteArray>("name");   // file-system bytes
    QTest::addColumn<QByteArray>("linkTo"); // empty for a regular file
    QTest::addColumn<bool>("collected");
    QTest::newRow("picture") << QByteArray("a.jpg") << QByteArray() << true;
    QTest::newRow("full-width tilde") << QByteArray("夏～秋.jpg") << QByteArray() << true;
    // The wave dash and yen sign rows expect the name to be left out, while the full-width tilde
    // is kept.
    QTest::newRow("wave dash") << QByteArray("夏〜秋.jpg") << QByteArray() << false;
    QTest::newRow("yen sign") << QByteArray("¥.bmp") << QByteArray() << false;
    // A line break in a name would split one path over two lines of the list file.
    QTest::newRow("line feed") << QByteArray("a\nb.jpg") << QByteArray() << false;
    QTest::newRow("carriage return") << QByteArray("a\rb.BMP") << QByteArray() << false;
    // These bytes are not valid UTF-8.
    QTest::newRow("not UTF-8") << QByteArray("\x93\xfa.jpg") << QByteArray() << false;
    // a.dat has no picture extension, but the link's own name l.jpg counts, and it leads to a
    // regular file.
    QTest::newRow("link to a picture") << QByteArray("l.jpg") << QByteArray("a.dat") << true;
    QTest::newRow("link to a pipe") << QByteArray("p.jpg") << QByteArray("pipe") << false;
    // An absolute link to a character device.
    QTest::newRow("link to a device") << QByteArray("z.jpg") << QByteArray("/dev/zero") << false;
    QTest::newRow("link to a folder") << QByteArray("f.jpg") << QByteArray("folder") << false;
    // A dangling link leads to no file at all.
    QTest::newRow("link to nothing") << QByteArray("n.jpg") << QByteArray("missing") << false;
}

// Neither the walk nor the one-folder listing offers a name that leads to no regular file
// (loading it would wait on a pipe or read a device without end) or that the list file
// cannot hold as it is.
void PictureWalkTest::collectsOnlyWhatTheListCanHold() {
    QFETCH(QByteArray, name);
    QFETCH(QByteArray, linkTo);
    QFETCH(bool, collected);
    const platform::DriveTable drive = driveOf(*workspace_);
    workspace_->put(QStringLiteral("A/a.dat"));
    QVERIFY(QDir().mkdir(workspace_->path(QStringLiteral("A/folder"))));
    QCOMPARE(::mkfifo(qPrintable(workspace_->path(QStringLiteral("A/pipe"))), 0600), 0);
    // Built from bytes rather than a QString, so names that are not valid UTF-8 reach the
    // filesystem unchanged.
    const QByteArray path = QFile::encodeName(workspace_->path(QStringLiteral("A/"))) + name;
    if (linkTo.isEmpty()) {
        // O_EXCL creates a new empty regular file under exactly these bytes.
        const int fd = ::open(path.constData(), O_WRONLY | O_CREAT | O_EXCL, 0644);
        QVERIFY(fd >= 0);
        ::close(fd);
    } else {
        QCOMPARE(::symlink(linkTo.constData(), path.constData()), 0);
    }
    // decodeName gives the QString the walk is expected to report for the same bytes.
    const QStringList expected = collected ? QStringList{QFile::decodeName(path)} : QStringList{};
    QCOMPARE(searchDrives(drive, 5000).paths, expected);
    // The folder listing must apply the same rules as the walk.
    QCOMPARE(listFolderPictures(workspace_->path(QStringLiteral("A")), 5000).paths, expected);
}

void PictureWalkTest::depth_data() {
    QTest::addColumn<int>("levels");
    QTest::addColumn<bool>("tooDeep");
    // A picture 20 folders below the root is still found; one level more ends the search.
    QTest::newRow("20 levels below the root") << 20 << false;
    QTest::newRow("21 levels below the root") << 21 << true;
}

// A folder 21 levels down ends the whole search with a message; what was found before it
// still makes the list.
void PictureWalkTest::depth() {
    QFETCH(int, levels);
    QFETCH(bool, tooDeep);
    const QString deep = deepPicture(*workspace_, levels);
    platform::ScriptedMessages dialogs;
    const ListBuild built = buildListFromDrives(driveOf(*workspace_), Today, 5000, dialogs);
    QVERIFY(built.written);
    const QStringList list = platform::readLines(dailyListFile()).value_or(QStringList{});
    if (tooDeep) {
        QCOMPARE(dialogs.asked.size(), 1);
        QCOMPARE(dialogs.asked.first().text, QStringLiteral("　　深さオーバーフローです。"));
        QCOMPARE(dialogs.asked.first().title, QStringLiteral("エラー"));
        // The list is still written, here with no paths, since the deep picture was the only one.
        QCOMPARE(list, words("0 0 0 20261211"));
    } else {
        QCOMPARE(dialogs.asked.size(), 0);
        QCOMPARE(list, words("1 1 0 20261211") << deep);
    }
}

void PictureWalkTest::limitOfPictures() {
    // One more file than the limit of 5000.
    for (int i = 1; i <= 5001; ++i)
        workspace_->put(QStringLiteral("A/p%1.jpg").arg(i));
    platform::ScriptedMessages dialogs;
    const ListBuild built = buildListFromDrives(driveOf(*workspace_), Today, 5000, dialogs);
    QCOMPARE(built.count, 5000);
    QCOMPARE(dialogs.asked.size(), 1);
    // The drive search reports the overflow under the message title, while the folder listing uses
    // the error title for the same text.
    QCOMPARE(dialogs.asked.first().text, QStringLiteral("　　ファイル数オーバーフローです。"));
    QCOMPARE(dialogs.asked.first().title, QStringLiteral("メッセージ"));
    const QStringList list = platform::readLines(dailyListFile()).value_or(QStringList{});
    // Four header lines and exactly 5000 paths.
    QCOMPARE(list.size(), 4 + 5000);
    QCOMPARE(list.mid(0, 4), words("5000 5000 0 20261211"));
}

void PictureWalkTest::onlyFixedDrivesAToP_data() {
    QTest::addColumn<char>("letter");
    QTest::addColumn<DriveType>("type");
    QTest::addColumn<bool>("searched");
    QTest::newRow("A fixed") << 'A' << DriveType::Fixed << true;
    // Only fixed drives from A to P are searched; Q and Z are fixed but outside that range.
    QTest::newRow("P fixed") << 'P' << DriveType::Fixed << true;
    QTest::newRow("Q fixed") << 'Q' << DriveType::Fixed << false;
    QTest::newRow("Z fixed") << 'Z' << DriveType::Fixed << false;
    QTest::newRow("B removable") << 'B' << DriveType::Removable << false;
    QTest::newRow("C network") << 'C' << DriveType::Remote << false;
    QTest::newRow("D optical") << 'D' << DriveType::CdRom << false;
    QTest::newRow("E RAM disk") << 'E' << DriveType::RamDisk << false;
}

void PictureWalkTest::onlyFixedDrivesAToP() {
    QFETCH(char, letter);
    QFETCH(DriveType, type);
    QFETCH(bool, searched);
    const QString picture = workspace_->put(QStringLiteral("drive/a.jpg"));
    // This root has no trailing slash, unlike the one driveOf gives.
    const platform::DriveTable drives({{letter, workspace_->path(QStringLiteral("drive")), type}});
    const WalkResult found = searchDrives(drives, 5000);
    QCOMPARE(found.paths, searched ? QStringList{picture} : QStringList{});
}

void PictureWalkTest::drivesInLetterOrder() {
    const QString onA = workspace_->put(QStringLiteral("one/a.jpg"));
    const QString onC = workspace_->put(QStringLiteral("two/c.jpg"));
    // C comes before A in the table, yet the search visits A first.
    const platform::DriveTable drives(
        {{'C', workspace_->path(QStringLiteral("two")), DriveType::Fixed},
         {'A', workspace_->path(QStringLiteral("one")), DriveType::Fixed}});
    QCOMPARE(searchDrives(drives, 5000).paths, QStringList({onA, onC}));
}

// /dev/shm is a filesystem of its own below /dev: searching /dev must not find a picture
// placed there.
void PictureWalkTest::staysOnItsFilesystem() {
    struct stat dev {};
    struct stat shm {};
    // Without a separate filesystem on /dev/shm the test has nothing to show, so it is skipped.
    if (::stat("/dev", &dev) != 0 || ::stat("/dev/shm", &shm) != 0 || dev.st_dev == shm.st_dev)
        QSKIP("no separate filesystem mounted on /dev/shm");
    // QTemporaryDir replaces XXXXXX with a unique suffix and removes the folder when it goes out
    // of scope.
    QTemporaryDir elsewhere(QStringLiteral("/dev/shm/veldor-walk-XXXXXX"));
    QVERIFY(elsewhere.isValid());
    const QString picture = elsewhere.filePath(QStringLiteral("other.jpg"));
    QFile file(picture);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.close();
    const auto search = [](const char* root) {
        return searchDrives(
            platform::DriveTable({{'A', QString::fromLatin1(root), DriveType::Fixed}}), 5000);
    };
    // A search from /dev must not cross into /dev/shm, while a search rooted at /dev/shm itself
    // finds the file.
    QVERIFY(!search("/dev/").paths.contains(picture));
    QVERIFY(search("/dev/shm/").paths.contains(picture));
}

void PictureWalkTest::passesOverFoldersItMayNotRead() {
    // The superuser is not bound by permission bits, so the private folder would be read.
    if (::geteuid() == 0)
        QSKIP("permissions do not bind the superuser");
    workspace_->put(QStringLiteral("A/private/hidden.jpg"));
    const QString open = workspace_->put(QStringLiteral("A/public/shown.jpg"));
    // With no permissions at all, the folder can be neither listed nor entered.
    QFile::setPermissions(workspace_->path(QStringLiteral("A/private")), {});
    const WalkResult found = searchDrives(driveOf(*workspace_), 5000);
    // Restored before any check, so a failing check cannot leave behind a folder the Workspace
    // cannot remove.
    QFile::setPermissions(workspace_->path(QStringLiteral("A/private")),
                          QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    QCOMPARE(found.end, WalkEnd::Complete);
    QCOMPARE(found.paths, QStringList{open});
}

// The progress names the folder being searched; a stop ends the search without a new list:
// the previous one stays byte for byte, and nothing is asked.
void PictureWalkTest::progressAndStop() {
    for (int i = 1; i <= 5; ++i)
        workspace_->put(QStringLiteral("A/f%1/p.jpg").arg(i));
    workspace_->put(QStringLiteral("A/root.jpg"));
    const QByteArray previous("7\r\n4\r\n3\r\n20261210\r\n/p/1.jpg\r\n");
    workspace_->put(QStringLiteral("DAYCAL.DEF"), previous);
    bool stop = false;
    QStringList folders;
    WalkControl control;
    // An interval of 0 lets every report through, so each folder reaches the callback.
    control.progressInterval = std::chrono::milliseconds(0);
    control.stopRequested = &stop;
    control.progress = [&](const QString& folder, int) {
        if (!folders.contains(folder))
            folders.append(folder);
        // Asks for a stop once the third distinct folder is reported; the walk reads the flag
        // through the pointer.
        stop = folders.size() == 3;
    };
    platform::ScriptedMessages dialogs;
    const ListBuild built =
        buildListFromDrives(driveOf(*workspace_), Today, 5000, dialogs, control);
    QCOMPARE(folders.size(), 3);
    // The root is reported first, with the trailing slash driveOf gives it.
    QCOMPARE(folders.first(), workspace_->path(QStringLiteral("A/")));
    QVERIFY(folders[1].startsWith(workspace_->path(QStringLiteral("A/f"))));
    // A stopped search writes no list, even with pictures already found, and asks nothing.
    QVERIFY(!built.written);
    QVERIFY(dialogs.asked.isEmpty());
    QCOMPARE(workspace_->bytes(QStringLiteral("DAYCAL.DEF")), previous);
}

// A stop is seen between the entries of one folder, not only when the next folder starts.
void PictureWalkTest::stopInsideOneFolder() {
    for (int i = 1; i <= 50; ++i)
        workspace_->put(QStringLiteral("A/p%1.jpg").arg(i));
    bool stop = false;
    WalkControl control;
    control.progressInterval = std::chrono::milliseconds(0);
    control.stopRequested = &stop;
    // Asks for a stop when the count passed to progress reaches 10.
    control.progress = [&](const QString&, int found) { stop = found == 10; };
    const WalkResult found = searchDrives(driveOf(*workspace_), 5000, control);
    QCOMPARE(found.end, WalkEnd::Stopped);
    // Exactly 10 paths: the stop is seen right after the tenth entry, before the other 40 in the
    // same folder.
    QCOMPARE(found.paths.size(), 10);
}

void PictureWalkTest::progressIsThrottled() {
    for (int i = 1; i <= 5; ++i)
        workspace_->put(QStringLiteral("A/f%1/p.jpg").arg(i));
    int calls = 0;
    WalkControl control;
    // With an hour between reports, the callback is called only once over the root and five
    // sub-folders.
    control.progressInterval = std::chrono::hours(1);
    control.progress = [&](const QString&, int) { ++calls; };
    QCOMPARE(searchDrives(driveOf(*workspace_), 5000, control).paths.size(), 5);
    QCOMPARE(calls, 1);
}

REGISTER_SUITE(PictureWalkTest);
#include "test_picture_walk.moc"
