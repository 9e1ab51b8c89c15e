/*
 * Tests the month diary files. There is one file per month, named from the year and a two-digit
 * month, in which a line "@DD" starts a day's text, lines are code-page-932 text ending in CR LF,
 * and a text line starting with "@" is written with the "@" doubled. readMonthDiary gives texts
 * and marks for entries 0 to 32 and whether the file read whole or damaged; writeMonthDiary writes
 * days 1 to 31 in order. LoadMonthDiary, SaveMonthDiary and SaveDiaryDay move these through a
 * Veldor1's viewed month, and SaveDiaryDay rereads the file and keeps a dated copy of a damaged
 * one. Each test runs in a fresh temporary current directory.
 */
#include "core/diary_day_save.h"
#include "core/diary_file.h"
#include "tests/support/suites.h"

#include "tests/support/current_dir.h"
#include <QDir>
#include <QFile>

#include <QTest>
#include <optional>

#include <memory>
#include <utility>

using namespace core;

using Texts = std::array<QString, 33>;
// Texts holds entries 0 to 32, which are days 1 to 31 plus the spare entries 0 and 32; declaring
// the metatype lets it be a QFETCH column.
Q_DECLARE_METATYPE(Texts)

namespace {

// Entries not named stay empty: textsOf({{5, "x"}}) sets entry 5 only.
Texts textsOf(std::initializer_list<std::pair<int, QString>> days) {
    Texts texts;
    for (const auto& [day, text] : days)
        texts[size_t(day)] = text;
    return texts;
}

// A missing file and an empty one both give empty bytes, so tests that care about the difference
// check QFile::exists separately.
QByteArray fileBytes(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// QVERIFY and QCOMPARE here return from this helper only, after recording the failure.
void putFile(const QString& path, const QByteArray& bytes) {
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    QCOMPARE(file.write(bytes), bytes.size());
}

// The days whose mark is 1; every other mark must be -1.
QList<int> markedDays(const std::array<qint16, 33>& marks) {
    QList<int> days;
    for (int day = 0; day <= 32; ++day) {
        // Any other mark shows as -day - 100 so it cannot pass for a day number; for example, a
        // mark 0 on day 5 gives -105.
        if (marks[size_t(day)] == 1)
            days.append(day);
        else if (marks[size_t(day)] != -1)
            days.append(-day - 100);
    }
    return days;
}

const QString MonthFile = QStringLiteral("202612.CAL");
// A fixed clock, from which the damaged-file copy takes its name ".20261211-100000.bak".
const QDateTime Now(QDate(2026, 12, 11), QTime(10, 0));

// Message boxes that answer OK and keep every text shown.
struct ShownMessages final : platform::Messages {
    QStringList texts;
    platform::Answer message(const QString& text, platform::Buttons, const QString&,
                             platform::Icon) override {
        texts << text;
        return platform::Answer::Ok;
    }
};

void showDecember(Veldor1& state) {
    state.ViewYear = 2026;
    state.ViewMonth = 12;
}

QStringList backups() {
    return QDir::current().entryList({QStringLiteral("*.bak")}, QDir::Files);
}

const QString GoldenFile = QStringLiteral(VELDOR_FIXTURES "/diary/202612.CAL");

// The month of the golden file: an empty line inside a day, the characters code page 932 keeps
// as Windows writes them, and a line that starts with "@".
Texts goldenTexts() {
    // Day 11 holds an empty line inside its text and day 24 starts with "@", so the fixture covers
    // both the doubling and the empty lines.
    return textsOf({
        {1, QStringLiteral("大掃除の日")},
        {11, QStringLiteral("会議 10:00～11:30\r\n\r\n① 資料 Ⅰ章\r\n￥1,500")},
        {24, QStringLiteral("@自宅でパーティー\r\nメール @ 9時")},
        {31, QStringLiteral("年越しそば")},
    });
}

} // namespace

class TestDiaryFile : public QObject {
    Q_OBJECT
private slots:
    void init();
    void cleanup();
    void fileName_data();
    void fileName();
    void writesMonthFile_data();
    void writesMonthFile();
    void roundTrip();
    void writesGoldenFile();
    void readsGoldenFile();
    void reads_data();
    void reads();
    void cutCharacterSurvivesRewrite();
    void badBytesSurviveSaving_data();
    void badBytesSurviveSaving();
    void binaryDataDoesNotCrash();
    void missingFileGivesNoDiary();
    void saveAndLoadThroughState();
    void writeFailuresKeepOldFile();
    void dayGoesIntoTheFileAsItIsNow();
    void damagedFileIsKeptOnce_data();
    void damagedFileIsKeptOnce();

private:
    std::optional<testing::TemporaryCurrentDir> dir;
};

void TestDiaryFile::init() {
    dir.emplace();
}

void TestDiaryFile::cleanup() {
    dir.reset();
}

void TestDiaryFile::fileName_data() {
    QTest::addColumn<int>("year");
    QTest::addColumn<int>("month");
    QTest::addColumn<QString>("name");
    QTest::newRow("December 2026") << 2026 << 12 << QStringLiteral("202612.CAL");
    QTest::newRow("January 2027") << 2027 << 1 << QStringLiteral("202701.CAL");
    // The year is not padded but the month always has two digits: year 100, month 1 gives
    // "10001.CAL".
    QTest::newRow("January 100") << 100 << 1 << QStringLiteral("10001.CAL");
    QTest::newRow("October 9999") << 9999 << 10 << QStringLiteral("999910.CAL");
}

void TestDiaryFile::fileName() {
    QFETCH(int, year);
    QFETCH(int, month);
    QFETCH(QString, name);
    QCOMPARE(diaryFileName(qint16(year), qint16(month)), name);
}

void TestDiaryFile::writesMonthFile_data() {
    QTest::addColumn<Texts>("texts");
    QTest::addColumn<QByteArray>("bytes");
    QTest::newRow("the 5th of an empty month")
        << textsOf({{5, QStringLiteral("日記")}}) << QByteArray("@05\r\n\x93\xfa\x8bL\r\n");
    // Even with no text the file is created, empty, and writesMonthFile checks that it exists.
    QTest::newRow("no text: empty file") << Texts{} << QByteArray();
    // Days are written in index order, whatever order they were given in, and day 31 is written
    // regardless of the month's length.
    QTest::newRow("days in order, 31 whatever the month")
        << textsOf({{31, QStringLiteral("b")}, {1, QStringLiteral("a")}})
        << QByteArray("@01\r\na\r\n@31\r\nb\r\n");
    QTest::newRow("three lines") << textsOf({{10, QStringLiteral("one\r\ntwo\r\nthree")}})
                                 << QByteArray("@10\r\none\r\ntwo\r\nthree\r\n");
    QTest::newRow("comma and double quote")
        << textsOf({{12, QStringLiteral("a,b \"c\"")}}) << QByteArray("@12\r\na,b \"c\"\r\n");
    // The second byte of the first character equals a backslash and must pass through unchanged.
    QTest::newRow("trail byte 5C")
        << textsOf({{3, QStringLiteral("予定")}}) << QByteArray("@03\r\n\x97\\\x92\xe8\r\n");
    // Only a line that starts with "@" gets it doubled; an "@" later in a line is left alone.
    QTest::newRow("line starting with @") << textsOf({{2, QStringLiteral("@home\r\nmail @ 9")}})
                                          << QByteArray("@02\r\n@@home\r\nmail @ 9\r\n");
    QTest::newRow("spare entries not written")
        << textsOf({{0, QStringLiteral("x")}, {32, QStringLiteral("y")}, {7, QStringLiteral("z")}})
        << QByteArray("@07\r\nz\r\n");
    // The text's own leading and trailing empty lines are written. Since reading drops leading
    // empty lines, this text would not read back the same.
    QTest::newRow("empty lines kept") << textsOf({{6, QStringLiteral("\r\nmid\r\n\r\nend\r\n")}})
                                      << QByteArray("@06\r\n\r\nmid\r\n\r\nend\r\n\r\n");
    // The bare LF becomes CR LF, and the new line "@b" is escaped because it now starts a line.
    QTest::newRow("lone LF written as CR LF")
        << textsOf({{4, QStringLiteral("a\n@b")}}) << QByteArray("@04\r\na\r\n@@b\r\n");
}

void TestDiaryFile::writesMonthFile() {
    QFETCH(Texts, texts);
    QFETCH(QByteArray, bytes);
    const platform::WriteResult result = writeMonthDiary(MonthFile, texts);
    QVERIFY2(result.ok, qPrintable(result.error));
    QVERIFY(QFile::exists(MonthFile));
    QCOMPARE(fileBytes(MonthFile), bytes);
}

void TestDiaryFile::roundTrip() {
    // Day 5 holds lines that would read as markers, "@99" even as a stop, so they must be doubled
    // on writing and undone on reading. The texts avoid leading empty lines, which reading drops.
    const Texts texts = textsOf({
        {1, QStringLiteral("one\r\ntwo\r\nthree")},
        {2, QStringLiteral("a,b \"c\"")},
        {3, QStringLiteral("予定\r\n～①Ⅰ￥")},
        {4, QStringLiteral("@")},
        {5, QStringLiteral("@@\r\n@99\r\n@05")},
        {6, QStringLiteral("text\r\n\r\nafter empty\r\n")},
        {31, QStringLiteral("last")},
    });
    QVERIFY(writeMonthDiary(MonthFile, texts).ok);
    const MonthDiary read = readMonthDiary(MonthFile);
    for (int day = 1; day <= 31; ++day)
        QCOMPARE(read.texts[size_t(day)], texts[size_t(day)]);
    QCOMPARE(markedDays(read.marks), (QList<int>{1, 2, 3, 4, 5, 6, 31}));
}

void TestDiaryFile::writesGoldenFile() {
    QVERIFY(writeMonthDiary(MonthFile, goldenTexts()).ok);
    QCOMPARE(fileBytes(MonthFile), fileBytes(GoldenFile));
}

void TestDiaryFile::readsGoldenFile() {
    const MonthDiary read = readMonthDiary(GoldenFile);
    QCOMPARE(read.texts, goldenTexts());
    QCOMPARE(markedDays(read.marks), (QList<int>{1, 11, 24, 31}));
}

void TestDiaryFile::reads_data() {
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<Texts>("texts");
    QTest::addColumn<QList<int>>("marked");
    QTest::addColumn<bool>("whole");
    // Empty lines before a day's first text line are lost, those between text lines are kept, and
    // the final line end is dropped.
    QTest::newRow("leading empty lines lost")
        << QByteArray("@03\r\n\r\n\r\nfoo\r\n\r\nbar\r\n")
        << textsOf({{3, QStringLiteral("foo\r\n\r\nbar")}}) << QList<int>{3} << true;
    QTest::newRow("only empty lines: marked, no text")
        << QByteArray("@03\r\n\r\n\r\n") << Texts{} << QList<int>{3} << true;
    // "@99" stops the reading: the lines after it are left out and the file reads as Damaged.
    QTest::newRow("marker 99 ends reading")
        << QByteArray("@01\r\na\r\n@99\r\nb\r\n@02\r\nc\r\n") << textsOf({{1, QStringLiteral("a")}})
        << QList<int>{1} << false;
    QTest::newRow("negative marker ends reading")
        << QByteArray("@01\r\na\r\n@-1\r\nb\r\n") << textsOf({{1, QStringLiteral("a")}})
        << QList<int>{1} << false;
    // Lines before any marker and lines under "@00" share entry 0, and "@32" fills entry 32. "@00"
    // and "@32" mark their entries, but leading lines alone do not, as the memo row shows.
    QTest::newRow("spare entries 0 and 32")
        << QByteArray("lost\r\n@00\r\nzero\r\n@32\r\nlast\r\n@05\r\nfive\r\n")
        << textsOf({{0, QStringLiteral("lost\r\nzero")},
                    {32, QStringLiteral("last")},
                    {5, QStringLiteral("five")}})
        << QList<int>{0, 5, 32} << false;
    // These markers read as "@5" → 5, "@1x" → 1, "@ab" → 0 and "@0712 x" → 7, and the file reads
    // as Damaged.
    QTest::newRow("short and odd markers")
        << QByteArray("@5\r\nfive\r\n@1x\r\none\r\n@ab\r\nspare\r\n@0712 x\r\nseven\r\n")
        << textsOf({{5, QStringLiteral("five")},
                    {1, QStringLiteral("one")},
                    {0, QStringLiteral("spare")},
                    {7, QStringLiteral("seven")}})
        << QList<int>{0, 1, 5, 7} << false;
    QTest::newRow("LF line ends") << QByteArray("@01\nfoo\nbar\n")
                                  << textsOf({{1, QStringLiteral("foo\r\nbar")}}) << QList<int>{1}
                                  << true;
    // Reading removes one leading "@" only, so "@@@x" gives "@@x".
    QTest::newRow("doubled @ is text")
        << QByteArray("@02\r\n@@home\r\n@@@x\r\n") << textsOf({{2, QStringLiteral("@home\r\n@@x")}})
        << QList<int>{2} << true;
    // A repeated marker adds to the same day, joined by CR LF, and the file still reads whole.
    QTest::newRow("a day twice appends")
        << QByteArray("@04\r\na\r\n@04\r\nb\r\n") << textsOf({{4, QStringLiteral("a\r\nb")}})
        << QList<int>{4} << true;
    QTest::newRow("no line end at the end")
        << QByteArray("@01\r\nlast") << textsOf({{1, QStringLiteral("last")}}) << QList<int>{1}
        << true;
    QTest::newRow("mistyped marker @99 for @09")
        << QByteArray("@01\r\na\r\n@99\r\nnine\r\n") << textsOf({{1, QStringLiteral("a")}})
        << QList<int>{1} << false;
    // A line of text that starts with "@" and no number reads as a marker for entry 0, which is
    // then marked but holds no text.
    QTest::newRow("a line taken for a marker")
        << QByteArray("@01\r\na\r\n@home \x89\xc6\x91\xb0\x82\xc5\x8f\x57\x8d\x87\r\n")
        << textsOf({{1, QStringLiteral("a")}}) << QList<int>{0, 1} << false;
    QTest::newRow("a line before the first marker")
        << QByteArray("memo\r\n@01\r\na\r\n")
        << textsOf({{0, QStringLiteral("memo")}, {1, QStringLiteral("a")}}) << QList<int>{1}
        << false;
    QTest::newRow("marker 32") << QByteArray("@32\r\nx\r\n") << textsOf({{32, QStringLiteral("x")}})
                               << QList<int>{32} << false;
    // Blank lines before the first marker do no harm, spaces around the number are allowed, and
    // one trailing blank line stays as a final CR LF.
    QTest::newRow("blank lines before the first marker, blanks around a marker")
        << QByteArray("\r\n\r\n@ 5 \r\nfive\r\n\r\n") << textsOf({{5, QStringLiteral("five\r\n")}})
        << QList<int>{5} << true;
}

void TestDiaryFile::reads() {
    QFETCH(QByteArray, bytes);
    QFETCH(Texts, texts);
    QFETCH(QList<int>, marked);
    QFETCH(bool, whole);
    putFile(MonthFile, bytes);
    const MonthDiary read = readMonthDiary(MonthFile);
    for (size_t day = 0; day < texts.size(); ++day)
        QCOMPARE(read.texts[day], texts[day]);
    QCOMPARE(markedDays(read.marks), marked);
    QCOMPARE(read.status, whole ? platform::ReadStatus::Whole : platform::ReadStatus::Damaged);
}

// A file cut inside a double-byte character reads, and saving it again keeps its bytes.
void TestDiaryFile::cutCharacterSurvivesRewrite() {
    // The file ends after one byte of a two-byte character. The text reads as two characters, and
    // writing puts that lone byte back before the CR LF.
    putFile(MonthFile, QByteArray("@01\r\n\x93\xfa\x8b"));
    const MonthDiary read = readMonthDiary(MonthFile);
    QCOMPARE(read.texts[1].size(), 2);
    QCOMPARE(read.texts[1].front(), QChar(u'日'));
    QCOMPARE(markedDays(read.marks), QList<int>{1});
    QVERIFY(writeMonthDiary(MonthFile, read.texts).ok);
    QCOMPARE(fileBytes(MonthFile), QByteArray("@01\r\n\x93\xfa\x8b\r\n"));
}

void TestDiaryFile::badBytesSurviveSaving_data() {
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QList<int>>("marked");
    // Bytes that do not decode, next to lines that start with "@", must come back unchanged,
    // including the doubled "@" lines.
    QTest::newRow("bad byte above a line starting with @")
        << QByteArray("@05\r\nx\x81\r\n@@20 party\r\n") << QList<int>{5};
    QTest::newRow("bad bytes on several days")
        << QByteArray("@01\r\n\xff\xfe a\r\n\r\nb\x85\x40\r\n@31\r\n\x81\r\n@@@end\r\n")
        << QList<int>{1, 31};
    QTest::newRow("cut character before the next day")
        << QByteArray("@02\r\n\x93\xfa\x8b\r\nsecond\r\n@03\r\nok\r\n") << QList<int>{2, 3};
}

// A month file holding bytes that are not Shift-JIS reads, saves to the same bytes and reads
// again to the same days and texts.
void TestDiaryFile::badBytesSurviveSaving() {
    QFETCH(QByteArray, bytes);
    QFETCH(QList<int>, marked);
    putFile(MonthFile, bytes);
    const MonthDiary read = readMonthDiary(MonthFile);
    QCOMPARE(markedDays(read.marks), marked);
    QVERIFY(writeMonthDiary(MonthFile, read.texts).ok);
    // Written back, the bytes must match the input exactly, so every stray byte read has to map
    // back to itself.
    QCOMPARE(fileBytes(MonthFile), bytes);
    const MonthDiary again = readMonthDiary(MonthFile);
    QCOMPARE(again.texts, read.texts);
    QCOMPARE(again.marks, read.marks);
}

void TestDiaryFile::binaryDataDoesNotCrash() {
    QByteArray bytes("@01\r\n");
    // Each 0A or 0D byte is followed by 0B or 0E, never "@", so no line starts a marker and day 1
    // stays the only mark.
    for (int repeat = 0; repeat < 4; ++repeat)
        for (int byte = 0; byte < 256; ++byte)
            bytes.append(char(byte));
    putFile(MonthFile, bytes);
    const MonthDiary read = readMonthDiary(MonthFile);
    QVERIFY(!read.texts[1].isEmpty());
    QCOMPARE(markedDays(read.marks), QList<int>{1});
}

void TestDiaryFile::missingFileGivesNoDiary() {
    const MonthDiary read = readMonthDiary(MonthFile);
    QCOMPARE(read.texts, Texts{});
    QCOMPARE(markedDays(read.marks), QList<int>{});
}

void TestDiaryFile::saveAndLoadThroughState() {
    Veldor1 shown;
    shown.ViewYear = 2026;
    shown.ViewMonth = 12;
    shown.DiaryTexts[5] = QStringLiteral("five");
    shown.DiaryTexts[7] = QStringLiteral("seven");
    QVERIFY(SaveMonthDiary(shown).ok);

    Veldor1 loaded;
    loaded.ViewYear = 2026;
    loaded.ViewMonth = 12;
    // The stale text and mark on day 9 must be replaced by what the file holds, not merged with
    // it.
    loaded.DiaryTexts[9] = QStringLiteral("stale");
    loaded.DiaryMarks[9] = 1;
    LoadMonthDiary(loaded);
    QCOMPARE(loaded.DiaryTexts, shown.DiaryTexts);
    QCOMPARE(markedDays(loaded.DiaryMarks), (QList<int>{5, 7}));

    shown.DiaryTexts[5].clear();
    QVERIFY(SaveMonthDiary(shown).ok);
    QCOMPARE(fileBytes(MonthFile), QByteArray("@07\r\nseven\r\n"));

    shown.DiaryTexts[7].clear();
    QVERIFY(SaveMonthDiary(shown).ok);
    // With no text left, the file stays in place, empty, rather than being removed.
    QVERIFY(QFile::exists(MonthFile));
    QCOMPARE(fileBytes(MonthFile), QByteArray());
    LoadMonthDiary(loaded);
    QCOMPARE(loaded.DiaryTexts, Texts{});
    QCOMPARE(markedDays(loaded.DiaryMarks), QList<int>{});

    // November has no file, but loading it still clears the stale day.
    loaded.ViewMonth = 11;
    loaded.DiaryTexts[3] = QStringLiteral("stale");
    LoadMonthDiary(loaded);
    QCOMPARE(loaded.DiaryTexts[3], QString());
}

void TestDiaryFile::writeFailuresKeepOldFile() {
    const QByteArray old("@01\r\nkept\r\n");
    putFile(MonthFile, old);
    // A character outside the file's code page fails the write with a message and leaves the old
    // file byte for byte.
    const platform::WriteResult badChar =
        writeMonthDiary(MonthFile, textsOf({{1, QStringLiteral("smile 😀")}}));
    QVERIFY(!badChar.ok);
    QVERIFY(!badChar.error.isEmpty());
    QCOMPARE(fileBytes(MonthFile), old);

    // A path into a folder that does not exist fails with a message.
    const platform::WriteResult noFolder =
        writeMonthDiary(QStringLiteral("missing/202612.CAL"), textsOf({{1, QStringLiteral("x")}}));
    QVERIFY(!noFolder.ok);
    QVERIFY(!noFolder.error.isEmpty());
}

// Days another program saved since the month was read stay; only the day saved changes.
void TestDiaryFile::dayGoesIntoTheFileAsItIsNow() {
    putFile(MonthFile, "@05\r\nfive\r\n");
    Veldor1 state;
    showDecember(state);
    LoadMonthDiary(state);
    // Another program changes the file after it was loaded, and the save must work on this newer
    // version.
    putFile(MonthFile, "@05\r\nfive, edited\r\n@20\r\ntwenty\r\n");
    ShownMessages messages;
    QVERIFY(SaveDiaryDay(state, 11, QStringLiteral("eleven"), messages, Now).ok);
    // Day 11 goes in between the edited day 5 and the new day 20, and the state takes day 20 from
    // the file.
    QCOMPARE(fileBytes(MonthFile),
             QByteArray("@05\r\nfive, edited\r\n@11\r\neleven\r\n@20\r\ntwenty\r\n"));
    QCOMPARE(state.DiaryTexts[20], QStringLiteral("twenty"));
    QCOMPARE(markedDays(state.DiaryMarks), (QList<int>{5, 11, 20}));
    QVERIFY(messages.texts.isEmpty());

    QVERIFY(SaveDiaryDay(state, 5, QString(), messages, Now).ok);
    QCOMPARE(fileBytes(MonthFile), QByteArray("@11\r\neleven\r\n@20\r\ntwenty\r\n"));
    // A day emptied by a save has mark 0, not the -1 of a day never marked.
    QCOMPARE(state.DiaryMarks[5], qint16(0));
}

void TestDiaryFile::damagedFileIsKeptOnce_data() {
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QByteArray>("saved");
    // Lines from the stop marker on are kept as they stand after the days written, and the new day
    // goes among the days before them.
    QTest::newRow("mistyped marker, the lines after it kept as they stand")
        << QByteArray("@01\r\na\r\n@99\r\nnine\r\n@12\r\ntwelve\r\n")
        << QByteArray("@01\r\na\r\n@11\r\nx\r\n@99\r\nnine\r\n@12\r\ntwelve\r\n");
    QTest::newRow("negative marker, the lines after it kept as they stand")
        << QByteArray("@-1\r\nb\r\n@02\r\nc\r\n")
        << QByteArray("@11\r\nx\r\n@-1\r\nb\r\n@02\r\nc\r\n");
    // Entries 0 and 32 are not written back, so the "@home" line, the memo and day 32 survive only
    // in the copy.
    QTest::newRow("a line taken for a marker")
        << QByteArray("@home \x89\xc6\x91\xb0\r\n@02\r\nb\r\n")
        << QByteArray("@02\r\nb\r\n@11\r\nx\r\n");
    QTest::newRow("a line before the first marker")
        << QByteArray("memo\r\n@03\r\nc\r\n") << QByteArray("@03\r\nc\r\n@11\r\nx\r\n");
    QTest::newRow("marker 32") << QByteArray("@32\r\nlate\r\n") << QByteArray("@11\r\nx\r\n");
}

// The damaged file is kept byte for byte before the first save over it, and the user told
// once, naming the file and the copy.
void TestDiaryFile::damagedFileIsKeptOnce() {
    QFETCH(QByteArray, bytes);
    putFile(MonthFile, bytes);
    Veldor1 state;
    showDecember(state);
    LoadMonthDiary(state);
    ShownMessages messages;
    QVERIFY(SaveDiaryDay(state, 11, QStringLiteral("x"), messages, Now).ok);
    QTEST(fileBytes(MonthFile), "saved");
    // The copy's name adds the save time, Now, as year, month, day, hour, minute and second.
    const QString copy = MonthFile + QStringLiteral(".20261211-100000.bak");
    QCOMPARE(backups(), QStringList{copy});
    QCOMPARE(fileBytes(copy), bytes);
    QCOMPARE(messages.texts.size(), 1);
    QVERIFY2(messages.texts[0].contains(QDir::current().filePath(MonthFile)) &&
                 messages.texts[0].contains(QDir::current().filePath(copy)),
             qPrintable(messages.texts[0]));

    // A second save from the same state makes no second copy and no second message, even though
    // for the stop-marker rows the file it rewrites still holds that marker.
    QVERIFY(SaveDiaryDay(state, 12, QStringLiteral("y"), messages, Now).ok);
    QCOMPARE(backups().size(), 1);
    QCOMPARE(messages.texts.size(), 1);
}

REGISTER_SUITE(TestDiaryFile);

#include "test_diary_file.moc"
