/*
 * Checks the text-file layer that the data files go through. readLines decodes code page 932 into
 * lines split at CR LF, LF or a lone CR, and keeps each undecodable byte as a lone surrogate that
 * writeLines turns back into the same byte. writeLines encodes every line before it touches the
 * target, ends each line with CR LF and reports failures through WriteResult. Saves follow links
 * to regular files and refuse pipes and folders. init and cleanup give each test a fresh temporary
 * current folder, so the relative names used here land in it.
 */
#include "platform/core/data_paths.h"
#include "platform/core/failure_cause.h"
#include "platform/core/file_writer.h"
#include "platform/core/textfile.h"
#include "tests/support/file_bytes.h"
#include "tests/support/file_size_limit.h"
#include "tests/support/suites.h"

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QTest>

#include <cerrno>
#include <sys/stat.h>
#include <unistd.h>

using namespace platform;
using namespace Qt::Literals::StringLiterals;

namespace {

// A device that takes the first `limit` bytes and then fails, like a full disk.
class FailDevice final : public QIODevice {
public:
    // Opens itself write-only at once, so it can be handed straight to writeLines; written
    // collects every byte accepted.
    explicit FailDevice(qint64 limit) : limit_(limit) { open(QIODevice::WriteOnly); }
    QByteArray written;

protected:
    qint64 readData(char*, qint64) override { return -1; }
    // Takes as much as the limit leaves and fails only once nothing is left: with limit 5, a
    // 10-byte write is cut to 5 bytes and any later call returns -1 with the error set.
    qint64 writeData(const char* data, qint64 len) override {
        const qint64 room = limit_ - written.size();
        if (room <= 0) {
            setErrorString(QStringLiteral("disk full"));
            return -1;
        }
        const qint64 n = std::min(room, len);
        written.append(data, n);
        return n;
    }

private:
    qint64 limit_;
};

bool isPipe(const QString& path) {
    // lstat does not follow a link, so this looks at the named entry itself.
    struct stat st {};
    return ::lstat(QFile::encodeName(path).constData(), &st) == 0 && S_ISFIFO(st.st_mode);
}

// Permissions do not bind the superuser: while this lives, a test run as root acts as the
// ordinary user "nobody".
class OrdinaryUser {
public:
    // Switches only when running as the superuser and the switch succeeds; switched_ records that,
    // so the destructor undoes just what was done.
    OrdinaryUser() : switched_(::geteuid() == 0 && ::seteuid(65534) == 0) {}
    ~OrdinaryUser() {
        // Failing to switch back would leave the rest of the run without the superuser's rights,
        // so the run stops here.
        if (switched_ && ::seteuid(0) != 0)
            qFatal("cannot become the superuser again");
    }
    OrdinaryUser(const OrdinaryUser&) = delete;
    OrdinaryUser& operator=(const OrdinaryUser&) = delete;
    // True whenever the effective user is not the superuser, whether this object switched or the
    // run never was the superuser.
    bool active() const { return ::geteuid() != 0; }

private:
    bool switched_;
};

// Builds the whole message a failed save of path is expected to give, with cause filled in.
QString notWritten(const QString& path, const QString& cause) {
    return QStringLiteral("ファイル %1 に書き込めません: %2。").arg(path, cause);
}

} // namespace

class TextFileTest : public QObject {
    Q_OBJECT
private slots:
    void init();
    void cleanup();
    void readsLines_data();
    void readsLines();
    void missingFileIsNothing();
    void readsOnlyRegularFilesOfBoundedSize_data();
    void readsOnlyRegularFilesOfBoundedSize();
    void splitsAtEveryLineBreak_data();
    void splitsAtEveryLineBreak();
    void storablePaths_data();
    void storablePaths();
    void writesCp932WithCrLf();
    void roundTripsThroughBuffer();
    void badCharFailsBeforeTouchingFile();
    void failedWriteLeavesOldFileWhole();
    void deviceErrorIsReported();
    void savesOnlyOverRegularFiles();
    void writesInPlaceWhereNoScratchFileCanBeMade();
    void inPlaceSaveOnFullDiskKeepsOldFile();
    void newFilesArePrivateReplacedFilesKeepTheirMode_data();
    void newFilesArePrivateReplacedFilesKeepTheirMode();
    void failureCauses_data();
    void failureCauses();
    void buildsPaths();

private:
    std::unique_ptr<QTemporaryDir> dir_;
    QString oldCurrent_;
};

void TextFileTest::init() {
    oldCurrent_ = QDir::currentPath();
    dir_ = std::make_unique<QTemporaryDir>();
    QVERIFY(dir_->isValid());
    // Tests use relative names, so making the temporary folder current puts every file they make
    // inside it.
    QVERIFY(QDir::setCurrent(dir_->path()));
}

void TextFileTest::cleanup() {
    // The old folder is made current before the temporary one is removed, so the next test does
    // not start in a folder that no longer exists.
    QDir::setCurrent(oldCurrent_);
    dir_.reset();
}

void TextFileTest::readsLines_data() {
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QStringList>("lines");
    QTest::newRow("empty file") << QByteArray() << QStringList();
    QTest::newRow("CR LF") << QByteArray("1\r\n2\r\n") << QStringList{"1"_L1, "2"_L1};
    QTest::newRow("LF alone") << QByteArray("1\n2\n") << QStringList{"1"_L1, "2"_L1};
    QTest::newRow("no last line end") << QByteArray("1\r\n2") << QStringList{"1"_L1, "2"_L1};
    QTest::newRow("empty lines kept")
        << QByteArray("\r\n\r\nx\r\n") << QStringList{QString(), QString(), "x"_L1};
    // A lone CR ends a line as CR LF does, and a CR at the very end yields a last empty line,
    // whereas a closing CR LF, as in the rows above, adds none.
    QTest::newRow("lone CR ends a line")
        << QByteArray("a\rb\r\n\r") << QStringList{"a"_L1, "b"_L1, QString()};
    QTest::newRow("shift-jis") << QByteArray("\x93\xFA\x8B\x4C\r\n\x81\x60\r\n")
                               << QStringList{QStringLiteral("日記"), QStringLiteral("～")};
    // The line end after a cut-off lead byte is not swallowed into it: the byte comes back alone
    // as U+DC81, and the next line is read whole.
    QTest::newRow("truncated lead byte before line end")
        << QByteArray("\x81\r\nN\r\n") << QStringList{QString(QChar(char16_t(0xDC81))), "N"_L1};
    // 30000 copies of a six-byte line make 180000 bytes of input.
    QTest::newRow("longer than one read") << QByteArray("\x93\xFA\x8B\x4C\r\n").repeated(30000)
                                          << QStringList(30000, QStringLiteral("日記"));
}

void TextFileTest::readsLines() {
    QFETCH(QByteArray, bytes);
    QFETCH(QStringList, lines);
    putBytes(QStringLiteral("in.txt"), bytes);
    QCOMPARE(readLines(QStringLiteral("in.txt")), std::optional<QStringList>(lines));
}

void TextFileTest::missingFileIsNothing() {
    QCOMPARE(readLines(QStringLiteral("nothing.txt")), std::nullopt);
    // A folder reads as no file, the same as a missing name.
    QCOMPARE(readLines(QDir::currentPath()), std::nullopt);
}

void TextFileTest::readsOnlyRegularFilesOfBoundedSize_data() {
    QTest::addColumn<QString>("path");
    QTest::addColumn<bool>("regular");
    QTest::newRow("a folder") << QStringLiteral("folder") << false;
    QTest::newRow("a pipe without a writer") << QStringLiteral("pipe") << false;
    QTest::newRow("a link to a pipe") << QStringLiteral("link-to-pipe") << false;
    QTest::newRow("a link to a device that never ends") << QStringLiteral("link-to-zero") << false;
    QTest::newRow("longer than any data file") << QStringLiteral("huge") << true;
}

// None of these may keep the reader waiting or fill the memory: each reads as no file.
void TextFileTest::readsOnlyRegularFilesOfBoundedSize() {
    QFETCH(QString, path);
    QFETCH(bool, regular);
    // Every row makes all five entries afresh in its own temporary folder and then reads just one
    // of them.
    QVERIFY(QDir().mkdir(QStringLiteral("folder")));
    // Opening a pipe that has no writer for reading waits for one, so a reader that opened it
    // would hang the run.
    QCOMPARE(::mkfifo("pipe", 0600), 0);
    QVERIFY(QFile::link(QStringLiteral("pipe"), QStringLiteral("link-to-pipe")));
    QVERIFY(QFile::link(QStringLiteral("/dev/zero"), QStringLiteral("link-to-zero")));
    QFile huge(QStringLiteral("huge"));
    QVERIFY(huge.open(QIODevice::WriteOnly));
    QVERIFY(huge.resize(MaxDataFileSize + 1)); // sparse: no disk space is taken
    huge.close();
    // Every row reads as no file, yet openRegularFile opens the oversized file, so the size bound
    // is applied by readLines.
    QCOMPARE(readLines(path), std::nullopt);
    QFile file;
    QCOMPARE(openRegularFile(file, path), regular);
    QCOMPARE(file.isOpen(), regular);
}

void TextFileTest::splitsAtEveryLineBreak_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<QStringList>("lines");
    const QString bad(QChar(char16_t(0xDC81))); // an undecodable byte as the reader keeps it
    // Unlike readLines on an empty file, splitting an empty text gives one empty line, and a break
    // at the end gives a last empty line.
    QTest::newRow("empty") << QString() << QStringList{QString()};
    QTest::newRow("CR LF, LF and CR")
        << QStringLiteral("a\r\nb\nc\rd") << QStringList{"a"_L1, "b"_L1, "c"_L1, "d"_L1};
    QTest::newRow("break at the end") << QStringLiteral("a\r\n") << QStringList{"a"_L1, QString()};
    // A CR followed by CR LF counts as two breaks, giving three empty lines.
    QTest::newRow("CR before CR LF")
        << QStringLiteral("\r\r\n") << QStringList{QString(), QString(), QString()};
    QTest::newRow("undecodable byte") << "x"_L1 + bad + "\r\n@20 party\n"_L1 + bad
                                      << QStringList{"x"_L1 + bad, "@20 party"_L1, bad};
}

void TextFileTest::splitsAtEveryLineBreak() {
    QFETCH(QString, text);
    QFETCH(QStringList, lines);
    QCOMPARE(splitLineBreaks(text), lines);
}

void TextFileTest::storablePaths_data() {
    QTest::addColumn<QByteArray>("native");
    QTest::addColumn<bool>("storable");
    QTest::newRow("Japanese") << QByteArray("/写真/①～Ⅰ.jpg") << true;
    QTest::newRow("backslash") << QByteArray("/a\\b.jpg") << true;
    QTest::newRow("line feed") << QByteArray("/a\nb.jpg") << false;
    QTest::newRow("carriage return") << QByteArray("/a\rb.jpg") << false;
    // The wave dash is refused while the full-width tilde in the Japanese row is stored: of the
    // two look-alikes, only the tilde has a place in the code page as it is used here.
    QTest::newRow("wave dash") << QByteArray("/夏〜秋.jpg") << false;
    // The yen sign is refused, though the backslash in the row above is stored.
    QTest::newRow("yen sign") << QByteArray("/¥100.jpg") << false;
    QTest::newRow("em dash") << QByteArray("/a—b.jpg") << false;
    QTest::newRow("not in code page 932") << QByteArray("/😀.jpg") << false;
    // The bytes are not valid UTF-8, and the replacement characters QString::fromUtf8 puts in are
    // refused by isStorablePath too.
    QTest::newRow("not UTF-8") << QByteArray("/\x93\xfa.jpg") << false;
}

void TextFileTest::storablePaths() {
    QFETCH(QByteArray, native);
    QFETCH(bool, storable);
    const std::optional<QString> path = storablePath(native);
    QCOMPARE(path.has_value(), storable);
    if (path) {
        // A storable path is the native bytes read as UTF-8, unchanged, and it passes
        // isStorablePath as well.
        QCOMPARE(*path, QString::fromUtf8(native));
        QVERIFY(isStorablePath(*path));
    }
    QCOMPARE(isStorablePath(QString::fromUtf8(native)), storable);
}

void TextFileTest::writesCp932WithCrLf() {
    const QStringList lines{QStringLiteral("5"), QStringLiteral("C:\\絵\\①～.jpg"), QString(),
                            QStringLiteral("N")};
    const WriteResult result = writeLines(QStringLiteral("VELDOR.DEF"), lines);
    QVERIFY2(result.ok, qPrintable(result.error));
    // Every line ends in CR LF, the last and the empty one included; a backslash stays a single
    // byte.
    QCOMPARE(fileBytes(QStringLiteral("VELDOR.DEF")),
             QByteArray("5\r\nC:\\\x8A\x47\\\x87\x40\x81\x60.jpg\r\n\r\nN\r\n"));
    // Reading back gives the same four lines; the closing CR LF adds no fifth.
    QCOMPARE(readLines(QStringLiteral("VELDOR.DEF")), std::optional<QStringList>(lines));
}

void TextFileTest::roundTripsThroughBuffer() {
    // Three lines, each ended by CR LF: a plain one, a lone lead byte, and one more.
    const QByteArray damaged("ok\r\n\x81\r\n\xFF\xFE\x85\x40\r\n");
    QBuffer in;
    in.setData(damaged);
    const std::optional<QStringList> lines = readLines(in);
    QVERIFY(lines);
    QCOMPARE(lines->size(), 3);
    QBuffer out;
    QVERIFY(out.open(QIODevice::WriteOnly));
    QVERIFY(writeLines(out, *lines).ok);
    // Equality holds only if each kept byte was written back as the byte it came from.
    QCOMPARE(out.data(), damaged);
}

void TextFileTest::badCharFailsBeforeTouchingFile() {
    putBytes(QStringLiteral("TABSLIP.DEF"), "old\r\n");
    const WriteResult result =
        writeLines(QStringLiteral("TABSLIP.DEF"), {QStringLiteral("good"), QStringLiteral("😀")});
    QVERIFY(!result.ok);
    // The message names the character and its code point.
    QCOMPARE(result.error, QStringLiteral("「😀」(U+1F600)は保存できない文字です。"));
    // The old file is untouched, since encoding fails before the file is opened.
    QCOMPARE(fileBytes(QStringLiteral("TABSLIP.DEF")), QByteArray("old\r\n"));

    FailDevice device(1000);
    // With room for 1000 bytes, not even the good line before the bad one reaches the device.
    QVERIFY(!writeLines(device, {QStringLiteral("a"), QStringLiteral("😀")}).ok);
    QCOMPARE(device.written, QByteArray());
}

void TextFileTest::failedWriteLeavesOldFileWhole() {
    // no-such-dir is never made, so nothing can be written under it.
    const QString path = QDir::current().filePath(QStringLiteral("no-such-dir/DAYCAL.DEF"));
    const WriteResult result = writeLines(path, {QStringLiteral("1")});
    QVERIFY(!result.ok);
    QVERIFY2(result.error.startsWith(QStringLiteral("ファイル %1 に書き込めません: ").arg(path)),
             qPrintable(result.error));
    QVERIFY(!QFile::exists(path));

    // A name at the length limit leaves no room for the scratch copy's suffix: the save fails
    // and the old file stays as it was.
    const QString longName = QString(251, QLatin1Char('D')) + ".DEF"_L1;
    // The name is 251 letters plus .DEF, 255 characters in all.
    putBytes(longName, "3\r\n");
    QCOMPARE(writeLines(longName, {QStringLiteral("4")}).error,
             notWritten(longName, QStringLiteral("エラー番号 %1").arg(ENAMETOOLONG)));
    QCOMPARE(fileBytes(longName), QByteArray("3\r\n"));
    // Only the old file remains: the failed save leaves no scratch file behind.
    QCOMPARE(QDir::current().entryList(QDir::Files), QStringList{longName});
    // A short name in the same folder saves fine, so the failure above came from the length alone.
    QVERIFY(writeLines(QStringLiteral("DAYCAL.DEF"), {QStringLiteral("4")}).ok);
    QCOMPARE(fileBytes(QStringLiteral("DAYCAL.DEF")), QByteArray("4\r\n"));
}

void TextFileTest::deviceErrorIsReported() {
    FailDevice device(5);
    // Ten bytes go out against room for five; the error is the fixed message, not the device's own
    // error text.
    const WriteResult result = writeLines(device, {QStringLiteral("12345678")});
    QVERIFY(!result.ok);
    QCOMPARE(result.error, QStringLiteral("書き込めませんでした。"));
}

// A link is saved through to the regular file it leads to; a link to a pipe (or a device) is
// never replaced nor written into, and neither is a folder.
void TextFileTest::savesOnlyOverRegularFiles() {
    putBytes(QStringLiteral("real.DEF"), "old\r\n");
    QVERIFY(QFile::link(QStringLiteral("real.DEF"), QStringLiteral("VELDOR.DEF")));
    // Saving through the link writes the file it leads to and leaves the link a link rather than a
    // regular file.
    QVERIFY(writeLines(QStringLiteral("VELDOR.DEF"), {QStringLiteral("new")}).ok);
    QCOMPARE(fileBytes(QStringLiteral("real.DEF")), QByteArray("new\r\n"));
    QVERIFY(QFileInfo(QStringLiteral("VELDOR.DEF")).isSymLink());

    QCOMPARE(::mkfifo("pipe", 0600), 0);
    QVERIFY(QFile::link(QStringLiteral("pipe"), QStringLiteral("DAYCAL.DEF")));
    const QString pipeLink = QDir::current().filePath(QStringLiteral("DAYCAL.DEF"));
    WriteResult result = writeLines(pipeLink, {QStringLiteral("1")});
    QVERIFY(!result.ok);
    QCOMPARE(result.error, notWritten(pipeLink, QStringLiteral("通常のファイルではありません")));
    // The pipe is still a pipe: it was neither replaced nor removed.
    QVERIFY(isPipe(QStringLiteral("pipe")));
    QVERIFY(QFileInfo(QStringLiteral("DAYCAL.DEF")).isSymLink());

    QVERIFY(QDir().mkdir(QStringLiteral("202612.CAL")));
    result = writeLines(QStringLiteral("202612.CAL"), {QStringLiteral("@01")});
    QCOMPARE(result.error,
             notWritten(QStringLiteral("202612.CAL"), QStringLiteral("フォルダです")));
    QVERIFY(QFileInfo(QStringLiteral("202612.CAL")).isDir());
}

// TABSLIP.DEF at the root of a drive the user may not write to, the file itself writable:
// saved in place, with the old content kept in the state folder meanwhile. Where the file may
// not be written either, the save says why.
void TextFileTest::writesInPlaceWhereNoScratchFileCanBeMade() {
    QVERIFY(QDir().mkdir(QStringLiteral("root")));
    QVERIFY(QDir().mkdir(QStringLiteral("state")));
    putBytes(QStringLiteral("root/TABSLIP.DEF"), "old and longer\r\n");
    putBytes(QStringLiteral("root/VELDOR.DEF"), "kept\r\n");
    putBytes(QStringLiteral("root/VD202612.BMP"), "BM old page");
    // Group and others alike: a superuser acting as "nobody" keeps the superuser's groups.
    QCOMPARE(::chmod("root/TABSLIP.DEF", 0666), 0);
    QCOMPARE(::chmod("root/VD202612.BMP", 0666), 0);
    QCOMPARE(::chmod("root/VELDOR.DEF", 0444), 0);
    // These modes let the ordinary user pass through the current folder and make the state folder
    // under state.
    QCOMPARE(::chmod(".", 0755), 0);
    QCOMPARE(::chmod("state", 0777), 0);
    // root takes no new entries, so no scratch file can be made beside its files; TABSLIP.DEF and
    // the bitmap stay writable, VELDOR.DEF does not.
    QCOMPARE(::chmod("root", 0555), 0);
    const QString tabslip = QDir::current().filePath(QStringLiteral("root/TABSLIP.DEF"));
    const QString veldor = QDir::current().filePath(QStringLiteral("root/VELDOR.DEF"));
    const QString diary = QDir::current().filePath(QStringLiteral("root/202612.CAL"));
    const QString bitmap = QDir::current().filePath(QStringLiteral("root/VD202612.BMP"));
    const QByteArray oldState = qgetenv("XDG_STATE_HOME");
    // Points the state folder into the test's own folder, so anything kept during a save lands
    // where the test checks.
    qputenv("XDG_STATE_HOME", QFile::encodeName(QDir::current().filePath(u"state"_s)));
    WriteResult inPlace;
    WriteResult fileLocked;
    WriteResult noFile;
    WriteResult bitmapInPlace;
    {
        const OrdinaryUser user;
        QVERIFY(user.active());
        // The new text, 5 bytes, is shorter than the old 16, so a save in place must also cut the
        // file down to the new length.
        inPlace = writeLines(tabslip, {QStringLiteral("new")});
        fileLocked = writeLines(veldor, {QStringLiteral("new")});
        // 202612.CAL does not exist, and root cannot take a new file.
        noFile = writeLines(diary, {QStringLiteral("@01")});
        bitmapInPlace = writeFile(bitmap, "BM new page, longer");
    }
    qputenv("XDG_STATE_HOME", oldState);
    // root is made writable again so the temporary folder can be removed after the test.
    QCOMPARE(::chmod("root", 0755), 0);
    QVERIFY2(inPlace.ok, qPrintable(inPlace.error));
    QCOMPARE(fileBytes(tabslip), QByteArray("new\r\n"));
    QCOMPARE(fileLocked.error, notWritten(veldor, QStringLiteral("権限がありません")));
    QCOMPARE(fileBytes(veldor), QByteArray("kept\r\n"));
    QCOMPARE(noFile.error, notWritten(diary, QStringLiteral("権限がありません")));
    QVERIFY2(bitmapInPlace.ok, qPrintable(bitmapInPlace.error));
    QCOMPARE(fileBytes(bitmap), QByteArray("BM new page, longer"));
    // Hidden entries are listed too, so a hidden scratch file left behind would show.
    QCOMPARE(QDir(QStringLiteral("root")).entryList(QDir::Files | QDir::Hidden),
             (QStringList{QStringLiteral("TABSLIP.DEF"), QStringLiteral("VD202612.BMP"),
                          QStringLiteral("VELDOR.DEF")}));
    // Nothing is left kept once the saves went through.
    QCOMPARE(QDir(QStringLiteral("state/veldor")).entryList({u"*.old"_s}, QDir::Files),
             QStringList());
}

// A disk that fills up during a save in place leaves the old file whole, not the new one cut.
void TextFileTest::inPlaceSaveOnFullDiskKeepsOldFile() {
    QVERIFY(QDir().mkdir(QStringLiteral("root")));
    QVERIFY(QDir().mkdir(QStringLiteral("state")));
    const QByteArray old("960\r\n1068\r\n-1\r\n-1\r\n1\r\n18\r\n-1\r\n");
    putBytes(QStringLiteral("root/TABSLIP.DEF"), old);
    QCOMPARE(::chmod("root/TABSLIP.DEF", 0666), 0);
    QCOMPARE(::chmod(".", 0755), 0);
    QCOMPARE(::chmod("state", 0777), 0);
    QCOMPARE(::chmod("root", 0555), 0);
    const QString memos = QDir::current().filePath(QStringLiteral("root/TABSLIP.DEF"));
    const QByteArray oldState = qgetenv("XDG_STATE_HOME");
    qputenv("XDG_STATE_HOME", QFile::encodeName(QDir::current().filePath(u"state"_s)));
    WriteResult result;
    {
        const OrdinaryUser user;
        QVERIFY(user.active());
        const testing::FileSizeLimit limit(4096);
        // 2000 lines of six bytes each make 12000 bytes, far past the 4096 given to FileSizeLimit,
        // so the new text cannot fit.
        result = writeLines(memos, QStringList(2000, QStringLiteral("memo")));
    }
    qputenv("XDG_STATE_HOME", oldState);
    QCOMPARE(::chmod("root", 0755), 0);
    QVERIFY(!result.ok);
    // The file holds exactly the old bytes, neither cut short nor mixed with the new ones.
    QCOMPARE(fileBytes(memos), old);
}

// A file the programs make is the owner's alone; a file replaced keeps the mode it had.
void TextFileTest::newFilesArePrivateReplacedFilesKeepTheirMode_data() {
    QTest::addColumn<int>("before"); // -1: no file yet
    QTest::addColumn<int>("after");
    QTest::newRow("made anew") << -1 << 0600;
    QTest::newRow("shared for reading") << 0644 << 0644;
    QTest::newRow("group may write") << 0660 << 0660;
    QTest::newRow("owner only, read-only for the group") << 0640 << 0640;
    // The superuser may write any file: what the owner may do is the file's mode, not access.
    QTest::newRow("owner reads, group writes") << 0460 << 0460;
}

void TextFileTest::newFilesArePrivateReplacedFilesKeepTheirMode() {
    QFETCH(int, before);
    QFETCH(int, after);
    // A zero umask keeps the process mask from narrowing the mode, so 0600 on a new file must come
    // from the writer itself; the mask is put back right after the write, before any check can
    // return early.
    const mode_t oldMask = ::umask(0);
    if (before >= 0) {
        putBytes(QStringLiteral("TABSLIP.DEF"), "old\r\n");
        QCOMPARE(::chmod("TABSLIP.DEF", mode_t(before)), 0);
    }
    const WriteResult result = writeLines(QStringLiteral("TABSLIP.DEF"), {QStringLiteral("new")});
    ::umask(oldMask);
    QVERIFY2(result.ok, qPrintable(result.error));
    struct stat st {};
    QCOMPARE(::stat("TABSLIP.DEF", &st), 0);
    // The permission bits are compared together with the set-id and sticky bits.
    QCOMPARE(int(st.st_mode & 07777), after);
}

void TextFileTest::failureCauses_data() {
    QTest::addColumn<int>("error");
    QTest::addColumn<QString>("cause");
    // Disk full and quota share one message, as EACCES and EPERM do below.
    QTest::newRow("disk full") << ENOSPC << QStringLiteral("ディスクの空きが足りません");
    QTest::newRow("quota") << EDQUOT << QStringLiteral("ディスクの空きが足りません");
    QTest::newRow("access") << EACCES << QStringLiteral("権限がありません");
    QTest::newRow("operation") << EPERM << QStringLiteral("権限がありません");
    QTest::newRow("folder") << EISDIR << QStringLiteral("フォルダです");
    QTest::newRow("device or pipe")
        << NotRegularFile << QStringLiteral("通常のファイルではありません");
    QTest::newRow("read-only") << EROFS << QStringLiteral("読み取り専用のファイルシステムです");
    // A code with no message of its own is given by its number.
    QTest::newRow("other") << ENAMETOOLONG << QStringLiteral("エラー番号 %1").arg(ENAMETOOLONG);
}

void TextFileTest::failureCauses() {
    QFETCH(int, error);
    QFETCH(QString, cause);
    QCOMPARE(failureCause(error), cause);
}

void TextFileTest::buildsPaths() {
    QCOMPARE(dataFilePath(QStringLiteral("/home/u"), QStringLiteral("A.DEF")),
             QStringLiteral("/home/u/A.DEF"));
    // The root folder gets no second slash.
    QCOMPARE(dataFilePath(QStringLiteral("/"), QStringLiteral("A.DEF")), QStringLiteral("/A.DEF"));
    // The name is joined to the current folder, which init set to the temporary one.
    QCOMPARE(currentDirFile(QStringLiteral("A.DEF")), QDir::currentPath() + "/A.DEF"_L1);
}

REGISTER_SUITE(TextFileTest);
#include "test_textfile.moc"
