/*
 * Tests reading and writing the memo file for two programs, picked per data row by a tabslip flag:
 * the calendar (VeldorMemo) and the memo program (TabslipMemo). The file is seven header lines,
 * the window position and then five option lines, followed by six CRLF lines per memo. Tests write
 * bytes into one file in a temporary directory, load or save it, and compare memos, options,
 * status or exact bytes. Other tests check that the path functions resolve the folder from a start
 * directory, the mount point or an environment variable. init checks the directory and cleanup
 * deletes the file, so no test sees another's file.
 */
#include "memo_fixtures.h"
#include "tests/support/suites.h"

#include "memo/core/memo_file.h"
#include "memo/core/memo_location.h"

#include "platform/core/drives.h"

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QTest>

using namespace memo;
using namespace memo_test;

// Registers ReadStatus with the meta-type system so it can be a QTest data column in reads_data
// and be compared by QTEST.
Q_DECLARE_METATYPE(platform::ReadStatus)

namespace {

// True selects TabslipMemo and false VeldorMemo. The tests show that the two differ in ticks per
// second, default cycle ticks and default window position.
const MemoProgram& programFor(bool tabslip) {
    return tabslip ? TabslipMemo : VeldorMemo;
}

// Appends CRLF after every line, the last one included, which is how the saved files end. toLatin1
// fits the ASCII lines the tests pass.
QByteArray crlf(const QStringList& lines) {
    QByteArray bytes;
    for (const QString& line : lines)
        bytes += line.toLatin1() + "\r\n";
    return bytes;
}

// The seven header lines: position 1200 and 900, then five option lines. Only the sixth (the cycle
// period) and the seventh can be changed per row.
QStringList head(const QString& line6 = QStringLiteral("40"),
                 const QString& line7 = QStringLiteral("1")) {
    return {QStringLiteral("1200"),
            QStringLiteral("900"),
            QStringLiteral("1"),
            QStringLiteral("1"),
            QStringLiteral("-1"),
            line6,
            line7};
}

// Each memo is six lines: "memo N", then 2000, 5, 10, 15 and -1. The final -1 is the Important
// value that reads() checks on the last memo, and count 2 gives 12 lines.
QStringList memoLines(int count) {
    QStringList lines;
    for (int i = 1; i <= count; ++i)
        lines << QStringLiteral("memo %1").arg(i) << QStringLiteral("2000") << QStringLiteral("5")
              << QStringLiteral("10") << QStringLiteral("15") << QStringLiteral("-1");
    return lines;
}

// Returns an empty array when the file cannot be opened, so a file that does not exist compares as
// empty.
QByteArray readAll(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// Checks both the open and the full length written, so a test's input file holds exactly the given
// bytes.
void writeFile(const QString& path, const QByteArray& bytes) {
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    QCOMPARE(file.write(bytes), bytes.size());
}

// The memos of the byte-exact example: full-width punctuation, a comma and quotes, leading
// blanks.
MemoList sampleList() {
    return listOf({{QStringLiteral("会議、「資料」！"), 2000, 5, 10, 15, 1},
                   {QStringLiteral("a,b \"c\""), 0, 0, 0, 0, -1},
                   {QStringLiteral("  leading"), 1999, 12, 31, 23, -1}});
}

// StartAsIcon, CycleOn and WanderOn differ from the defaults checked in failureGivesDefaults, so a
// reset to defaults shows up there.
MemoOptions sampleOptions() {
    MemoOptions options;
    options.StartAsIcon = 1;
    options.DeadlineOn = -1;
    options.StayOnTop = 1;
    options.CycleOn = -1;
    options.WanderOn = 1;
    return options;
}

const QString GoldenFile = QStringLiteral(VELDOR_FIXTURES "/memo/TABSLIP.DEF");

// The memos of the golden file: an important dated memo, an undated one and a dated one, with
// characters that code page 932 keeps as Windows writes them.
MemoList goldenList() {
    return listOf({{QStringLiteral("年賀状を書く ～ 25日まで"), 2026, 12, 25, 10, 1},
                   {QStringLiteral("牛乳と卵"), 0, 0, 0, 0, 0},
                   {QStringLiteral("会議 ① 資料 ￥500"), 2027, 1, 5, 9, 0}});
}

// Deadlines shown, on top, cycling every two seconds, neither an icon at start nor wandering.
MemoOptions goldenOptions() {
    MemoOptions options;
    options.DeadlineOn = 1;
    // The period is 2 s in the calendar's ticks. readsGoldenFile expects these same options from
    // both programs, so the stored period is taken as ticks and is not rescaled per program.
    options.CycleTicks = 2 * VeldorMemo.ticksPerSecond;
    return options;
}

// A row for each of the two programs.
void bothPrograms() {
    QTest::addColumn<bool>("tabslip");
    QTest::newRow("calendar") << false;
    QTest::newRow("memo program") << true;
}

} // namespace

class TestMemoFile : public QObject {
    Q_OBJECT

    QTemporaryDir dir;
    // Every test uses the same file name in a directory that lasts for the whole suite. This is
    // why cleanup removes the file after each test.
    QString path() const { return dir.filePath(QStringLiteral("TABSLIP.DEF")); }

private slots:
    void init() { QVERIFY(dir.isValid()); }
    void cleanup() { QFile::remove(path()); }

    void writesBytesExactly_data() {
        QTest::addColumn<bool>("tabslip");
        QTest::addColumn<QString>("seconds");
        QTest::addColumn<QByteArray>("line6");
        // The calendar row passes " 3" with a leading blank, so save must accept blanks around the
        // seconds.
        QTest::newRow("calendar") << false << QStringLiteral(" 3") << QByteArray("-60");
        QTest::newRow("memo program") << true << QStringLiteral("3") << QByteArray("-27");
    }
    void writesBytesExactly() {
        QFETCH(bool, tabslip);
        QFETCH(QString, seconds);
        QFETCH(QByteArray, line6);
        MemoOptions options = sampleOptions();
        QBuffer buffer;
        QVERIFY(buffer.open(QIODevice::WriteOnly));
        const platform::WriteResult result =
            SaveMemoFile(programFor(tabslip), buffer, 1080, 1500, seconds, sampleList(), options);
        QVERIFY2(result.ok, qPrintable(result.error));
        // Expected layout: the position, then StartAsIcon 1, DeadlineOn -1 and StayOnTop 1. Next
        // comes the period, negated because CycleOn is -1: 3 s gives 60 ticks for the calendar and
        // 27 for the memo program. Then WanderOn 1, then six lines per memo. The comma, quotes and
        // leading blanks are written as they are, with no quoting.
        const QByteArray expected = "1080\r\n1500\r\n1\r\n-1\r\n1\r\n" + line6 +
                                    "\r\n1\r\n"
                                    "\x89\xef\x8b\x63\x81\x41\x81\x75\x8e\x91\x97\xbf\x81\x76"
                                    "\x81\x49\r\n2000\r\n5\r\n10\r\n15\r\n1\r\n"
                                    "a,b \"c\"\r\n0\r\n0\r\n0\r\n0\r\n-1\r\n"
                                    "  leading\r\n1999\r\n12\r\n31\r\n23\r\n-1\r\n";
        QCOMPARE(buffer.data(), expected);
        // Save also writes the period it parsed back into the options it was given.
        QCOMPARE(options.CycleTicks, qint16(3 * programFor(tabslip).ticksPerSecond));
    }

    void writesGoldenFile() {
        MemoOptions options = goldenOptions();
        // " 2" gives the 40 calendar ticks of goldenOptions, so the written file must match the
        // fixture byte for byte.
        QVERIFY(SaveMemoFile(VeldorMemo, path(), 1080, 1500, u" 2", goldenList(), options).ok);
        QCOMPARE(readAll(path()), readAll(GoldenFile));
    }

    // Both programs read the file the calendar program wrote to the same memos and options.
    void readsGoldenFile_data() { bothPrograms(); }
    void readsGoldenFile() {
        QFETCH(bool, tabslip);
        // The list starts with four numbered slots, so the comparison shows that loading replaced
        // them.
        MemoList list = numberedList(4);
        MemoOptions options;
        const MemoFileLoad load = LoadMemoFile(programFor(tabslip), GoldenFile, list, options);
        QCOMPARE(load, (MemoFileLoad{true, 1080, 1500, platform::ReadStatus::Whole}));
        MemoList expected = goldenList();
        expected.ReadFrom = {0, 1, 2, 3};
        QCOMPARE(list, expected);
        QCOMPARE(options, goldenOptions());
    }

    void emptyListWritesSevenLines() {
        MemoOptions options = defaultMemoOptions(VeldorMemo);
        // Defaults with no memos give exactly seven lines. The period 40 is written positive
        // because cycling is on by default.
        QVERIFY(SaveMemoFile(VeldorMemo, path(), 1080, 1500, u" 2", MemoList{}, options).ok);
        QCOMPARE(readAll(path()), QByteArray("1080\r\n1500\r\n-1\r\n-1\r\n1\r\n40\r\n-1\r\n"));
    }

    void roundTrips_data() { bothPrograms(); }
    void roundTrips() {
        QFETCH(bool, tabslip);
        const MemoProgram& program = programFor(tabslip);
        MemoOptions saved = sampleOptions();
        QVERIFY(SaveMemoFile(program, path(), 2400, 3000, u"5", sampleList(), saved).ok);

        // Four slots are filled before the load; slot 4 must come back empty because the file
        // holds three memos.
        MemoList list = numberedList(4);
        MemoOptions loaded;
        const MemoFileLoad load = LoadMemoFile(program, path(), list, loaded);
        QVERIFY(load.ok);
        QCOMPARE(load.Left, qint16(2400));
        QCOMPARE(load.Top, qint16(3000));
        QCOMPARE(list.MemoCount, qint16(3));
        for (int i = 1; i <= 3; ++i)
            QCOMPARE(list.Slot[i], sampleList().Slot[i]);
        QCOMPARE(list.Slot[4], MemoEntry{});
        QCOMPARE(loaded.StartAsIcon, qint16(1));
        QCOMPARE(loaded.DeadlineOn, qint16(-1));
        QCOMPARE(loaded.StayOnTop, qint16(1));
        QCOMPARE(loaded.CycleOn, qint16(-1));
        // The period comes back in ticks: 5 s is 100 for the calendar and 45 for the memo program.
        QCOMPARE(loaded.CycleTicks, qint16(5 * program.ticksPerSecond));
        QCOMPARE(loaded.WanderOn, qint16(1));
    }

    // Each row gives the load result, the memo count, CycleOn, CycleTicks, WanderOn and the read
    // status expected from those bytes.
    void reads_data() {
        QTest::addColumn<bool>("tabslip");
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<bool>("ok");
        QTest::addColumn<int>("count");
        QTest::addColumn<int>("cycleOn");
        QTest::addColumn<int>("cycleTicks");
        QTest::addColumn<int>("wanderOn");
        QTest::addColumn<platform::ReadStatus>("status");
        constexpr auto Whole = platform::ReadStatus::Whole;
        constexpr auto BlankTail = platform::ReadStatus::BlankTail;

        QTest::newRow("seven lines") << false << crlf(head()) << true << 0 << 1 << 40 << 1 << Whole;
        QTest::newRow("line 6 zero, calendar")
            << false << crlf(head(QStringLiteral("0"))) << true << 0 << 1 << 40 << 1 << Whole;
        // A zero period falls back to the program's default ticks: 40 for the calendar and 18 for
        // the memo program, which is 2 s at 9 ticks.
        QTest::newRow("line 6 zero, memo program")
            << true << crlf(head(QStringLiteral("0"))) << true << 0 << 1 << 18 << 1 << Whole;
        // A negative period turns cycling off (CycleOn -1) and keeps its magnitude as ticks, the
        // same for both programs.
        QTest::newRow("line 6 -60")
            << false << crlf(head(QStringLiteral("-60"))) << true << 0 << -1 << 60 << 1 << Whole;
        QTest::newRow("line 6 -60, memo program")
            << true << crlf(head(QStringLiteral("-60"))) << true << 0 << -1 << 60 << 1 << Whole;
        // "2.5" is accepted and rounds half to even, giving 2.
        QTest::newRow("line 6 halves to even")
            << false << crlf(head(QStringLiteral("2.5"))) << true << 0 << 1 << 2 << 1 << Whole;
        QTest::newRow("line 7 zero, calendar")
            << false << crlf(head(QStringLiteral("40"), QStringLiteral("0"))) << true << 0 << 1
            << 40 << -1 << Whole;
        QTest::newRow("line 7 zero, memo program")
            << true << crlf(head(QStringLiteral("40"), QStringLiteral("0"))) << true << 0 << 1 << 40
            << 1 << Whole;
        QTest::newRow("line 7 negative, memo program")
            << true << crlf(head(QStringLiteral("40"), QStringLiteral("-1"))) << true << 0 << 1
            << 40 << -1 << Whole;
        QTest::newRow("blanks around")
            << false << crlf(head(QStringLiteral("  -60 "), QStringLiteral(" 1"))) << true << 0
            << -1 << 60 << 1 << Whole;
        // Bare LF endings load the same as CRLF.
        QTest::newRow("LF alone") << false << crlf(head() + memoLines(1)).replace("\r\n", "\n")
                                  << true << 1 << 1 << 40 << 1 << Whole;
        // 50 memos load, while the "51 memos" row below fails, so 50 is the limit.
        QTest::newRow("50 memos") << false << crlf(head() + memoLines(50)) << true << 50 << 1 << 40
                                  << 1 << Whole;
        // Bytes that are not valid Shift-JIS in a memo text do not fail the load.
        QTest::newRow("invalid Shift-JIS in a text")
            << false << crlf(head()) + "\x81\x20\xff\r\n0\r\n0\r\n0\r\n0\r\n-1\r\n"
            << true << 1 << 1 << 40 << 1 << Whole;

        // Blank lines after the last complete record still load, but the status becomes BlankTail
        // rather than Whole.
        QTest::newRow("blank line after the last memo")
            << false << crlf(head() + memoLines(1)) + "\r\n"
            << true << 1 << 1 << 40 << 1 << BlankTail;
        QTest::newRow("blank lines after the options") << true << crlf(head()) + "\r\n  \r\n\r\n"
                                                       << true << 0 << 1 << 40 << 1 << BlankTail;
        // Every failure expects the same result: not ok, no memos, CycleOn 1, the program's
        // default ticks, WanderOn -1 and Damaged. These match the defaults that
        // failureGivesDefaults checks.
        const auto failure = [](const char* name, const QByteArray& bytes, bool tabslip = false) {
            QTest::newRow(name) << tabslip << bytes << false << 0 << 1
                                << int(programFor(tabslip).defaultCycleTicks) << -1
                                << platform::ReadStatus::Damaged;
        };
        failure("51 memos", crlf(head() + memoLines(51)));
        // chopped(4) removes the final "-1\r\n", so the second memo has only five lines.
        failure("last memo without its last line", crlf(head() + memoLines(2)).chopped(4));
        // mid(0, 5) keeps five of the memo's six lines.
        failure("memo program, last line missing", crlf(head() + memoLines(1).mid(0, 5)), true);
        failure("empty file", {});
        failure("six lines", crlf(head().mid(0, 6)));
        // An empty sixth line fails instead of counting as zero.
        failure("empty number line", crlf(head(QStringLiteral(""))));
        failure("letters for a number", crlf(head() + memoLines(1)).replace("2000", "year"));
        failure("beyond 16 bits", crlf(head(QStringLiteral("40000"))));
        // -32768 has no positive counterpart in 16 bits, so its magnitude cannot be used as a
        // period.
        failure("period without a positive value", crlf(head(QStringLiteral("-32768"))));
        failure("blank line inside a memo",
                crlf(head() + memoLines(2)).replace("-1\r\nmemo 2", "-1\r\n\r\nmemo 2"));
        // The file ends partway through a character of the text.
        failure("cut inside a character", crlf(head()) + "\x89\xef\x8b");
        failure("year in full-width digits",
                crlf(head()) + "a\r\n\x82\x51\x82\x4f\x82\x51\x82\x55\r\n12\r\n24\r\n9\r\n-1\r\n");
        failure("hour written with 時",
                crlf(head()) + "a\r\n2026\r\n12\r\n24\r\n9\x8e\x9e\r\n-1\r\n");
        // A number followed by letters is rejected as a whole, not read up to the letters.
        failure("letter behind a number", crlf(head() + memoLines(1)).replace("2000", "2000x"));
        failure("exponent", crlf(head(QStringLiteral("1e2"))));
        // A decimal comma is rejected, although the "2.5" row shows a decimal point is accepted
        // and rounded.
        failure("decimal comma", crlf(head() + memoLines(1)).replace("\r\n10\r\n", "\r\n1,5\r\n"));
    }
    void reads() {
        QFETCH(bool, tabslip);
        QFETCH(QByteArray, bytes);
        writeFile(path(), bytes);
        // Two numbered slots are filled beforehand, so failure rows show the count dropping to 0.
        MemoList list = numberedList(2);
        MemoOptions options;
        const MemoFileLoad load = LoadMemoFile(programFor(tabslip), path(), list, options);
        QTEST(load.ok, "ok");
        QTEST(int(list.MemoCount), "count");
        QTEST(int(options.CycleOn), "cycleOn");
        QTEST(int(options.CycleTicks), "cycleTicks");
        QTEST(int(options.WanderOn), "wanderOn");
        QTEST(load.status, "status");
        // Each row's last memo ends in -1, so this checks that its final line was parsed. It runs
        // only when a memo was loaded.
        if (list.MemoCount > 0)
            QCOMPARE(list.Slot[list.MemoCount].Important, qint16(-1));
    }

    // On failure the position falls back to the program's default: 1080 and 1500 for the calendar,
    // 960 and 1068 for the memo program.
    void failureGivesDefaults_data() {
        QTest::addColumn<bool>("tabslip");
        QTest::addColumn<bool>("missing");
        QTest::addColumn<int>("left");
        QTest::addColumn<int>("top");
        QTest::newRow("calendar, no file") << false << true << 1080 << 1500;
        QTest::newRow("calendar, damaged") << false << false << 1080 << 1500;
        QTest::newRow("memo program, no file") << true << true << 960 << 1068;
        QTest::newRow("memo program, damaged") << true << false << 960 << 1068;
    }
    void failureGivesDefaults() {
        QFETCH(bool, tabslip);
        QFETCH(bool, missing);
        // Options read before the failure must not survive it.
        if (!missing)
            writeFile(path(), crlf({QStringLiteral("1"), QStringLiteral("2"), QStringLiteral("1"),
                                    QStringLiteral("1"), QStringLiteral("-1"), QStringLiteral("-7"),
                                    QStringLiteral("1")}) +
                                  crlf(memoLines(1).mid(0, 3)));
        MemoList list = numberedList(3);
        MemoOptions options = sampleOptions();
        const MemoFileLoad load = LoadMemoFile(programFor(tabslip), path(), list, options);
        QVERIFY(!load.ok);
        QTEST(int(load.Left), "left");
        QTEST(int(load.Top), "top");
        QCOMPARE(list.MemoCount, qint16(0));
        QCOMPARE(list.Slot[1], MemoEntry{});
        QCOMPARE(options.StartAsIcon, qint16(-1));
        QCOMPARE(options.DeadlineOn, qint16(-1));
        QCOMPARE(options.StayOnTop, qint16(1));
        QCOMPARE(options.CycleOn, qint16(1));
        QCOMPARE(options.CycleTicks, programFor(tabslip).defaultCycleTicks);
        QCOMPARE(options.WanderOn, qint16(-1));
    }

    // Empty and letter values cannot be parsed. 1639 × 20 = 32780 and 3641 × 9 = 32769 both exceed
    // the 16-bit limit of 32767.
    void refusesSecondsThatDoNotFit_data() {
        QTest::addColumn<bool>("tabslip");
        QTest::addColumn<QString>("seconds");
        QTest::newRow("empty") << false << QString();
        QTest::newRow("letters") << true << QStringLiteral("abc");
        QTest::newRow("calendar, 1639 s") << false << QStringLiteral("1639");
        QTest::newRow("calendar, -1639 s") << false << QStringLiteral("-1639");
        QTest::newRow("memo program, 3641 s") << true << QStringLiteral("3641");
    }
    void refusesSecondsThatDoNotFit() {
        QFETCH(bool, tabslip);
        QFETCH(QString, seconds);
        const QByteArray before = crlf(head() + memoLines(2));
        writeFile(path(), before);
        MemoOptions options = sampleOptions();
        // The value 25 shows that a refused save leaves the options untouched, unlike a successful
        // save, which writes the period back.
        options.CycleTicks = 25;
        const platform::WriteResult result =
            SaveMemoFile(programFor(tabslip), path(), 0, 0, seconds, sampleList(), options);
        QVERIFY(!result.ok);
        // The error must contain this phrase, and the file on disk must stay exactly as it was
        // written before the save.
        QVERIFY2(result.error.contains(QStringLiteral("点滅の秒数")), qPrintable(result.error));
        QCOMPARE(readAll(path()), before);
        QCOMPARE(options.CycleTicks, qint16(25));
    }

    void acceptsTheLongestPeriod() {
        MemoOptions options;
        QVERIFY(SaveMemoFile(TabslipMemo, path(), 0, 0, u"3640", MemoList{}, options).ok);
        // 3640 × 9 = 32760 is the longest period that still fits, so it is accepted and stored.
        QCOMPARE(options.CycleTicks, qint16(32760));
    }

    void failedSaveKeepsTheOldFile() {
        const QByteArray before = crlf(head() + memoLines(2));
        writeFile(path(), before);
        MemoOptions options;
        const platform::WriteResult result = SaveMemoFile(
            VeldorMemo, path(), 0, 0, u"2", listOf({undated(QStringLiteral("絵😀"))}), options);
        QVERIFY(!result.ok);
        QVERIFY2(result.error.contains(QStringLiteral("U+1F600")), qPrintable(result.error));
        QCOMPARE(readAll(path()), before);
        // Only the target file remains in the directory, so the failed save leaves no partial or
        // temporary file behind.
        QCOMPARE(QDir(dir.path()).entryList(QDir::Files),
                 QStringList{QStringLiteral("TABSLIP.DEF")});
    }

    void failedSaveToAMissingFolderSaysSo() {
        MemoOptions options;
        const QString nowhere = dir.filePath(QStringLiteral("missing/TABSLIP.DEF"));
        const platform::WriteResult result =
            SaveMemoFile(VeldorMemo, nowhere, 0, 0, u"2", sampleList(), options);
        QVERIFY(!result.ok);
        QVERIFY(!result.error.isEmpty());
        // A save into a folder that does not exist fails with a message and creates nothing.
        QVERIFY(!QFile::exists(nowhere));
    }

    // Positions beyond 16 bits would make the whole file unreadable at the next start.
    void positionsAreKeptReadable() {
        MemoOptions options;
        QVERIFY(SaveMemoFile(VeldorMemo, path(), 40000, -40000, u"2", MemoList{}, options).ok);
        // Out-of-range positions are clamped to 32767 and -32768, and the file then loads.
        QVERIFY(readAll(path()).startsWith("32767\r\n-32768\r\n"));
        MemoList list;
        QVERIFY(LoadMemoFile(VeldorMemo, path(), list, options).ok);
    }

    // A line break inside a text would shift every later line and lose the whole list.
    void lineBreaksInATextAreWrittenAsBlanks() {
        MemoOptions options;
        const MemoList list =
            listOf({undated(QStringLiteral("a\nb\r\nc\rd")), undated(QStringLiteral("e"))});
        QVERIFY(SaveMemoFile(VeldorMemo, path(), 0, 0, u"2", list, options).ok);
        MemoList loaded;
        QVERIFY(LoadMemoFile(VeldorMemo, path(), loaded, options).ok);
        QCOMPARE(loaded.MemoCount, qint16(2));
        // Each line-break character becomes one blank, so "\r\n" gives two: "a\nb\r\nc\rd" becomes
        // "a b  c d". The second memo stays in place.
        QCOMPARE(loaded.Slot[1].Text, QStringLiteral("a b  c d"));
        QCOMPARE(loaded.Slot[2].Text, QStringLiteral("e"));
    }

    void calendarProgramUsesTheCurrentDirectory() {
        QCOMPARE(memoFilePath(VeldorMemo, QStringLiteral("/home/a/cal")),
                 QStringLiteral("/home/a/cal/TABSLIP.DEF"));
        // A root directory does not produce a doubled separator.
        QCOMPARE(memoFilePath(VeldorMemo, QStringLiteral("/")), QStringLiteral("/TABSLIP.DEF"));
        QDir::setCurrent(dir.path());
        // With no directory given, the current directory is used. setCurrent changes the process
        // state for the tests that run after this one.
        QCOMPARE(memoFilePath(VeldorMemo), QDir::current().filePath(QStringLiteral("TABSLIP.DEF")));
    }

    void memoProgramUsesTheMountPoint() {
        // /proc/self/fd lies on the /proc mount, so the memo program puts its file at that mount's
        // root.
        QCOMPARE(memoFilePath(TabslipMemo, QStringLiteral("/proc/self/fd")),
                 QStringLiteral("/proc/TABSLIP.DEF"));
        const QString root = platform::mountPointOf(dir.path());
        QVERIFY(QFileInfo(dir.path()).canonicalFilePath().startsWith(root));
        // The mount point ends in a separator, so the file name is appended directly.
        QCOMPARE(memoFilePath(TabslipMemo, dir.path()), root + QStringLiteral("TABSLIP.DEF"));
        // A directory that cannot be examined stands for itself.
        const QString nowhere = dir.filePath(QStringLiteral("missing"));
        QCOMPARE(memoFilePath(TabslipMemo, nowhere), nowhere + QStringLiteral("/TABSLIP.DEF"));
    }

    // The launcher names the data folder; the calendar program keeps to its current directory.
    void memoFolderFromTheEnvironment_data() {
        QTest::addColumn<QByteArray>("variable");
        QTest::addColumn<QString>("tabslip");
        QTest::addColumn<QString>("veldor");
        // An absolute folder is used as it is by the memo program, while the calendar keeps to the
        // start directory.
        QTest::newRow("absolute") << QByteArray("/home/a/Veldor")
                                  << QStringLiteral("/home/a/Veldor/TABSLIP.DEF")
                                  << QStringLiteral("/proc/self/fd/TABSLIP.DEF");
        // A relative folder is resolved against the start directory: /proc/self/fd plus ../memos
        // gives /proc/self/memos.
        QTest::newRow("relative") << QByteArray("../memos")
                                  << QStringLiteral("/proc/self/memos/TABSLIP.DEF")
                                  << QStringLiteral("/proc/self/fd/TABSLIP.DEF");
        // An empty variable gives the mount point, as if the variable were not set.
        QTest::newRow("empty: the drive root")
            << QByteArray() << QStringLiteral("/proc/TABSLIP.DEF")
            << QStringLiteral("/proc/self/fd/TABSLIP.DEF");
    }

    void memoFolderFromTheEnvironment() {
        QFETCH(QByteArray, variable);
        QFETCH(QString, tabslip);
        QFETCH(QString, veldor);
        qputenv(MemoDirVariable, variable);
        const QString started = QStringLiteral("/proc/self/fd");
        const QString forTabslip = memoFilePath(TabslipMemo, started);
        const QString forVeldor = memoFilePath(VeldorMemo, started);
        // The variable is removed before comparing, because a failing QCOMPARE returns at once and
        // would leave it set for later tests.
        qunsetenv(MemoDirVariable);
        QCOMPARE(forTabslip, tabslip);
        QCOMPARE(forVeldor, veldor);
    }
};

REGISTER_SUITE(TestMemoFile);
#include "test_memo_file.moc"
