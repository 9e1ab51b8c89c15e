/*
 * Checks the settings file reader and writer against a fixture, against damaged and cut-short
 * files, against bytes the codec cannot decode or encode, and against very long lines. Each test
 * function runs in a fresh temporary current folder that init makes and cleanup drops, so the
 * relative SettingsFileName lands there and no file carries over between tests. Damaged files are
 * built line by line by settingsBytes and written with putFile before readSettingsFile is called.
 */
#include "core/settings_file.h"
#include "tests/support/suites.h"

#include "tests/support/current_dir.h"
#include <QDir>
#include <QFile>

#include <QTest>
#include <optional>

#include <memory>

using namespace core;

namespace {

QByteArray fileBytes(const QString& path) {
    QFile file(path);
    // A file that cannot be opened gives an empty array, so a missing file compares equal to an
    // empty one.
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

void putFile(const QString& path, const QByteArray& bytes) {
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    // Comparing the written count with the size catches a short write as well as a failed open.
    QCOMPARE(file.write(bytes), bytes.size());
}

// A settings file with the given mode line and flag lines, cut to its first lineCount lines;
// path n is "pn".
QByteArray settingsBytes(const QByteArray& modeLine, const QList<QByteArray>& flags = {},
                         int lineCount = 36) {
    // The lines are the mode line, one "pn" line per slot, 13 flag lines and a last "N". With 21
    // slots that is the 36 lines of the default count, and a smaller lineCount drops lines from
    // the end.
    QList<QByteArray> lines{modeLine};
    for (int slot = 1; slot <= PictureSlotCount; ++slot)
        lines.append("p" + QByteArray::number(slot));
    // Flags not given default to "N", so passing {"Y"} sets only the first flag line.
    for (int i = 0; i < 13; ++i)
        lines.append(i < flags.size() ? flags[i] : QByteArray("N"));
    // The rows show that a file cut before this last line reads with no mode, even when its mode
    // line is intact.
    lines.append("N");
    QByteArray bytes;
    for (int i = 0; i < lineCount; ++i)
        bytes += lines[i] + "\r\n";
    return bytes;
}

QStringList goldenPaths() {
    // Slots 1, 13 and 21 hold non-ASCII names and the rest stay empty; the fixture file must hold
    // exactly these.
    QStringList paths(PictureSlotCount);
    paths[0] = QStringLiteral("C:\\写真\\一月.jpg");
    paths[12] = QStringLiteral("/home/ユーザー/春 ①.bmp");
    paths[20] = QStringLiteral("D:\\固定～画像.gif");
    return paths;
}

} // namespace

class TestSettingsFile : public QObject {
    Q_OBJECT
private slots:
    void init();
    void cleanup();
    void writesGoldenFile();
    void readsGoldenFile();
    void missingFileReadsEmpty();
    void damagedFiles_data();
    void damagedFiles();
    void invalidShiftJisSurvivesRewrite();
    void hugeLines();
    void writeFailuresReported();

private:
    // Held in an optional so that init can build, and cleanup destroy, one temporary folder per
    // test function.
    std::optional<testing::TemporaryCurrentDir> dir;
};

void TestSettingsFile::init() {
    dir.emplace();
}

void TestSettingsFile::cleanup() {
    dir.reset();
}

void TestSettingsFile::writesGoldenFile() {
    // Index i stands for box i + 1, so these two come back as boxes 1 and 8 in readsGoldenFile.
    std::array<bool, 13> checked{};
    checked[0] = true; // line 23, SSCheck1
    checked[7] = true; // line 30, SSCheck8
    const platform::WriteResult result =
        writeSettingsFile(SettingsFileName, 5, goldenPaths(), checked);
    QVERIFY2(result.ok, qPrintable(result.error));
    // The written bytes must equal the fixture byte for byte, line ends and encoding included.
    QCOMPARE(fileBytes(SettingsFileName),
             fileBytes(QStringLiteral(VELDOR_FIXTURES "/settings/VELDOR.DEF")));
}

void TestSettingsFile::readsGoldenFile() {
    const SettingsRead read =
        readSettingsFile(QStringLiteral(VELDOR_FIXTURES "/settings/VELDOR.DEF"));
    QCOMPARE(read.paths, goldenPaths());
    QCOMPARE(read.checkedBoxes, (QList<int>{1, 8}));
    QCOMPARE(read.imageMode, std::optional<qint16>(5));
}

void TestSettingsFile::missingFileReadsEmpty() {
    // Nothing was written in this fresh folder, so the read yields empty results, not defaults.
    const SettingsRead read = readSettingsFile(SettingsFileName);
    QVERIFY(read.paths.isEmpty());
    QVERIFY(read.checkedBoxes.isEmpty());
    QVERIFY(!read.imageMode.has_value());
}

// mode 0 means the file gives no mode.
void TestSettingsFile::damagedFiles_data() {
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<int>("pathCount");
    QTest::addColumn<QList<int>>("boxes");
    QTest::addColumn<int>("mode");
    const QList<int> none;
    // The mode is read as a number after any leading blanks, ignoring text after it, rounded half
    // to even and kept only within 1..5; otherwise a complete file reads as 1. For example "3.5"
    // rounds to 4 and stays, while "5.5" rounds to 6 and falls back to 1.
    QTest::newRow("mode 4") << settingsBytes("4") << 21 << none << 4;
    QTest::newRow("mode 7") << settingsBytes("7") << 21 << none << 1;
    QTest::newRow("mode 0") << settingsBytes("0") << 21 << none << 1;
    QTest::newRow("mode empty") << settingsBytes("") << 21 << none << 1;
    QTest::newRow("mode -3") << settingsBytes("-3") << 21 << none << 1;
    QTest::newRow("mode after blanks") << settingsBytes("  3") << 21 << none << 3;
    QTest::newRow("mode before text") << settingsBytes("2abc") << 21 << none << 2;
    QTest::newRow("mode 2.5 to even") << settingsBytes("2.5") << 21 << none << 2;
    QTest::newRow("mode 3.5 to even") << settingsBytes("3.5") << 21 << none << 4;
    QTest::newRow("mode 5.5 rounds past 5") << settingsBytes("5.5") << 21 << none << 1;
    QTest::newRow("mode too big for 16 bits") << settingsBytes("99999999999") << 21 << none << 1;
    QTest::newRow("mode text") << settingsBytes("Y") << 21 << none << 1;
    // The boxes come back in SettingsCheckOrder, the order of the flag lines, not in numeric
    // order.
    QTest::newRow("all flags Y") << settingsBytes("3", QList<QByteArray>(13, "Y")) << 21
                                 << QList<int>(SettingsCheckOrder.begin(), SettingsCheckOrder.end())
                                 << 3;
    // Only an exact "Y" sets a box: here the fifth flag line alone counts, and it maps to box 9.
    QTest::newRow("y, Yes and Y with a blank leave boxes")
        << settingsBytes("3", {"y", "Yes", "Y ", " Y", "Y"}) << 21 << QList<int>{9} << 3;
    QTest::newRow("35 lines: paths and flags, no mode")
        << settingsBytes("4", {"Y", "N", "N", "N", "N", "N", "N", "N", "N", "N", "N", "N", "Y"}, 35)
        << 21 << QList<int>{1, 7} << 0;
    // 24 lines are the mode, 21 paths and two flag lines, so the third "Y" is cut and only boxes 1
    // and 2 are read.
    QTest::newRow("ends in the flags")
        << settingsBytes("4", {"Y", "Y", "Y"}, 24) << 21 << QList<int>{1, 2} << 0;
    // Six lines give the mode line and the paths p1 to p5.
    QTest::newRow("ends in the paths") << settingsBytes("4", {}, 6) << 5 << none << 0;
    QTest::newRow("mode line only") << settingsBytes("4", {}, 1) << 0 << none << 0;
    QTest::newRow("empty file") << QByteArray() << 0 << none << 0;
    QTest::newRow("LF line ends") << settingsBytes("2").replace("\r\n", "\n") << 21 << none << 2;
    QTest::newRow("garbage bytes")
        << QByteArray("\x00\xff\x81\r\x0a\x80\xfe\x7f", 8) << 1 << none << 0;
}

void TestSettingsFile::damagedFiles() {
    QFETCH(QByteArray, bytes);
    QFETCH(int, pathCount);
    QFETCH(QList<int>, boxes);
    QFETCH(int, mode);
    putFile(SettingsFileName, bytes);
    const SettingsRead read = readSettingsFile(SettingsFileName);
    QCOMPARE(read.paths.size(), pathCount);
    // Path n reads "pn" in every file but the garbage one.
    if (pathCount > 0 && !bytes.startsWith('\0'))
        QCOMPARE(read.paths.last(), QStringLiteral("p%1").arg(pathCount));
    QCOMPARE(read.checkedBoxes, boxes);
    // value_or(0) turns a missing mode into the 0 the table uses for it.
    QCOMPARE(read.imageMode.value_or(0), mode);
}

// Paths the codec cannot decode come back as the same bytes when the file is written again.
void TestSettingsFile::invalidShiftJisSurvivesRewrite() {
    QByteArray bytes = settingsBytes("2");
    // Slot 3's line becomes bytes that do not decode; they must still count as a path and be kept.
    bytes.replace("p3\r\n", QByteArray("C:\\\x81\x20\xff\xa0\x82\r\n"));
    putFile(SettingsFileName, bytes);
    const SettingsRead read = readSettingsFile(SettingsFileName);
    QCOMPARE(read.paths.size(), 21);
    QCOMPARE(read.imageMode, std::optional<qint16>(2));
    // All boxes unchecked matches the "N" flag lines of settingsBytes, so the rewritten file must
    // equal the input exactly.
    const std::array<bool, 13> checked{};
    QVERIFY(writeSettingsFile(SettingsFileName, *read.imageMode, read.paths, checked).ok);
    QCOMPARE(fileBytes(SettingsFileName), bytes);
}

void TestSettingsFile::hugeLines() {
    // A 10 MiB run of digits is far beyond 16 bits, so the mode falls back to 1, while the 10 MiB
    // path in slot 2 must be read whole.
    const QByteArray huge(10 * 1024 * 1024, '5');
    QByteArray bytes = settingsBytes(huge);
    bytes.replace("p2\r\n", QByteArray(QByteArray(10 * 1024 * 1024, 'x') + "\r\n"));
    putFile(SettingsFileName, bytes);
    const SettingsRead read = readSettingsFile(SettingsFileName);
    QCOMPARE(read.paths.size(), 21);
    QCOMPARE(read.paths[1].size(), 10 * 1024 * 1024);
    QCOMPARE(read.imageMode, std::optional<qint16>(1));
}

void TestSettingsFile::writeFailuresReported() {
    const std::array<bool, 13> checked{};
    putFile(SettingsFileName, settingsBytes("3"));
    QStringList paths(PictureSlotCount);
    // The file's codec cannot encode this emoji, so the write must fail and leave the existing
    // file as it was.
    paths[4] = QStringLiteral("/pictures/😀.jpg");
    const platform::WriteResult badChar = writeSettingsFile(SettingsFileName, 1, paths, checked);
    QVERIFY(!badChar.ok);
    QVERIFY(!badChar.error.isEmpty());
    QCOMPARE(fileBytes(SettingsFileName), settingsBytes("3"));

    const platform::WriteResult noFolder =
        writeSettingsFile(QStringLiteral("missing/VELDOR.DEF"), 1, {}, checked);
    QVERIFY(!noFolder.ok);
    QVERIFY(!noFolder.error.isEmpty());
}

REGISTER_SUITE(TestSettingsFile);

#include "test_settings_file.moc"
