/*
 * Tests reading and writing line files by path or through a QIODevice. Reading returns nullopt for
 * a missing file or a directory, splits lines on CR LF or LF, and keeps undecodable bytes so that
 * writing them back restores them. Writing checks every character before sending any byte, reports
 * failures in WriteResult, and leaves an existing file unchanged when the save fails. init and
 * cleanup give each test a fresh temporary directory as the current directory.
 */
#include "platform/textfile.h"
#include "tests/support/suites.h"

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

using namespace platform;
using namespace Qt::Literals::StringLiterals;

namespace {

// A device that takes the first `limit` bytes and then fails, like a full disk.
class FailDevice final : public QIODevice {
public:
    // The device opens itself in the constructor, so it can be passed straight to writeLines.
    explicit FailDevice(qint64 limit) : limit_(limit) { open(QIODevice::WriteOnly); }
    QByteArray written;

protected:
    qint64 readData(char*, qint64) override { return -1; }
    // Takes as much of each write as fits and returns that count. Once no room is left it returns
    // -1 and sets the error string. With a limit of 5 and one 10-byte line, the first call takes 5
    // bytes and the next one fails.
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

// A missing file yields a marker that differs from any expected content, including an empty file.
QByteArray fileBytes(const QString& path) {
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly))
        return "<missing>";
    return f.readAll();
}

void putBytes(const QString& path, const QByteArray& bytes) {
    QFile f(path);
    QVERIFY(f.open(QIODevice::WriteOnly));
    QCOMPARE(f.write(bytes), bytes.size());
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
    void writesCp932WithCrLf();
    void roundTripsThroughBuffer();
    void badCharFailsBeforeTouchingFile();
    void failedWriteLeavesOldFileWhole();
    void deviceErrorIsReported();
    void buildsPaths();

private:
    // The directory is made fresh in init and deleted in cleanup, after the old current directory
    // is back in place, so the process never sits in a removed directory.
    std::unique_ptr<QTemporaryDir> dir_;
    QString oldCurrent_;
};

void TextFileTest::init() {
    oldCurrent_ = QDir::currentPath();
    dir_ = std::make_unique<QTemporaryDir>();
    QVERIFY(dir_->isValid());
    QVERIFY(QDir::setCurrent(dir_->path()));
}

void TextFileTest::cleanup() {
    QDir::setCurrent(oldCurrent_);
    dir_.reset();
}

void TextFileTest::readsLines_data() {
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QStringList>("lines");
    // An empty file gives no lines at all, not one empty line.
    QTest::newRow("empty file") << QByteArray() << QStringList();
    QTest::newRow("CR LF") << QByteArray("1\r\n2\r\n") << QStringList{"1"_L1, "2"_L1};
    QTest::newRow("LF alone") << QByteArray("1\n2\n") << QStringList{"1"_L1, "2"_L1};
    QTest::newRow("no last line end") << QByteArray("1\r\n2") << QStringList{"1"_L1, "2"_L1};
    QTest::newRow("empty lines kept")
        << QByteArray("\r\n\r\nx\r\n") << QStringList{QString(), QString(), "x"_L1};
    // Only LF ends a line, so a CR not followed by LF stays in the text.
    QTest::newRow("lone CR stays in the line") << QByteArray("a\rb\r\n") << QStringList{"a\rb"_L1};
    QTest::newRow("shift-jis") << QByteArray("\x93\xFA\x8B\x4C\r\n\x81\x60\r\n")
                               << QStringList{QStringLiteral("日記"), QStringLiteral("～")};
    // A lead byte cut off by the line end becomes the lone surrogate 0xDC00 plus the byte, so 0x81
    // gives U+DC81, and the next line still decodes.
    QTest::newRow("truncated lead byte before line end")
        << QByteArray("\x81\r\nN\r\n") << QStringList{QString(QChar(char16_t(0xDC81))), "N"_L1};
}

void TextFileTest::readsLines() {
    QFETCH(QByteArray, bytes);
    QFETCH(QStringList, lines);
    putBytes(QStringLiteral("in.txt"), bytes);
    // Comparing against an optional keeps a present but empty result apart from nullopt.
    QCOMPARE(readLines(QStringLiteral("in.txt")), std::optional<QStringList>(lines));
}

void TextFileTest::missingFileIsNothing() {
    QCOMPARE(readLines(QStringLiteral("nothing.txt")), std::nullopt);
    // A directory reads as nothing, just like a missing file.
    QCOMPARE(readLines(QDir::currentPath()), std::nullopt);
}

void TextFileTest::writesCp932WithCrLf() {
    const QStringList lines{QStringLiteral("5"), QStringLiteral("C:\\絵\\①～.jpg"), QString(),
                            QStringLiteral("N")};
    const WriteResult result = writeLines(QStringLiteral("VELDOR.DEF"), lines);
    QVERIFY2(result.ok, qPrintable(result.error));
    // Every line, the empty one and the last one included, ends with CR LF.
    QCOMPARE(fileBytes(QStringLiteral("VELDOR.DEF")),
             QByteArray("5\r\nC:\\\x8A\x47\\\x87\x40\x81\x60.jpg\r\n\r\nN\r\n"));
    QCOMPARE(readLines(QStringLiteral("VELDOR.DEF")), std::optional<QStringList>(lines));
}

void TextFileTest::roundTripsThroughBuffer() {
    const QByteArray damaged("ok\r\n\x81\r\n\xFF\xFE\x85\x40\r\n");
    QBuffer in;
    in.setData(damaged);
    const std::optional<QStringList> lines = readLines(in);
    QVERIFY(lines);
    // The trailing CR LF adds no empty fourth line.
    QCOMPARE(lines->size(), 3);
    QBuffer out;
    QVERIFY(out.open(QIODevice::WriteOnly));
    QVERIFY(writeLines(out, *lines).ok);
    // The damaged bytes come back unchanged after a read and a write.
    QCOMPARE(out.data(), damaged);
}

void TextFileTest::badCharFailsBeforeTouchingFile() {
    putBytes(QStringLiteral("TABSLIP.DEF"), "old\r\n");
    const WriteResult result =
        writeLines(QStringLiteral("TABSLIP.DEF"), {QStringLiteral("good"), QStringLiteral("😀")});
    QVERIFY(!result.ok);
    QCOMPARE(result.error, QStringLiteral("「😀」(U+1F600)は保存できない文字です。"));
    QCOMPARE(fileBytes(QStringLiteral("TABSLIP.DEF")), QByteArray("old\r\n"));

    FailDevice device(1000);
    // The first line could be encoded, yet the device receives nothing, so every line is checked
    // before any byte is written.
    QVERIFY(!writeLines(device, {QStringLiteral("a"), QStringLiteral("😀")}).ok);
    QCOMPARE(device.written, QByteArray());
}

void TextFileTest::failedWriteLeavesOldFileWhole() {
    const QString path = QDir::current().filePath(QStringLiteral("no-such-dir/DAYCAL.DEF"));
    const WriteResult result = writeLines(path, {QStringLiteral("1")});
    QVERIFY(!result.ok);
    QVERIFY2(result.error.startsWith(QStringLiteral("ファイル %1 に書き込めません: ").arg(path)),
             qPrintable(result.error));
    // A failed save in a missing directory must not leave a file behind.
    QVERIFY(!QFile::exists(path));

    // A name at the length limit leaves no room for the scratch copy's suffix: the save fails
    // and the old file stays as it was.
    const QString longName = QString(251, QLatin1Char('D')) + ".DEF"_L1;
    // 251 + 4 = 255 characters, the usual file-name limit, so a longer scratch name cannot be
    // created.
    putBytes(longName, "3\r\n");
    QVERIFY(!writeLines(longName, {QStringLiteral("4")}).ok);
    QCOMPARE(fileBytes(longName), QByteArray("3\r\n"));
    // Only the original remains afterwards, so no scratch copy is left over from the failed save.
    QCOMPARE(QDir::current().entryList(QDir::Files), QStringList{longName});
    // A name of normal length in the same directory still saves.
    QVERIFY(writeLines(QStringLiteral("DAYCAL.DEF"), {QStringLiteral("4")}).ok);
    QCOMPARE(fileBytes(QStringLiteral("DAYCAL.DEF")), QByteArray("4\r\n"));
}

void TextFileTest::deviceErrorIsReported() {
    FailDevice device(5);
    const WriteResult result = writeLines(device, {QStringLiteral("12345678")});
    QVERIFY(!result.ok);
    // The message carries the device's own error string.
    QCOMPARE(result.error, QStringLiteral("書き込めません: disk full"));
}

void TextFileTest::buildsPaths() {
    QCOMPARE(dataFilePath(QStringLiteral("/home/u"), QStringLiteral("A.DEF")),
             QStringLiteral("/home/u/A.DEF"));
    // Joining onto the root adds no second slash.
    QCOMPARE(dataFilePath(QStringLiteral("/"), QStringLiteral("A.DEF")), QStringLiteral("/A.DEF"));
    QCOMPARE(currentDirFile(QStringLiteral("A.DEF")), QDir::currentPath() + "/A.DEF"_L1);
}

REGISTER_SUITE(TextFileTest);
#include "tst_textfile.moc"
