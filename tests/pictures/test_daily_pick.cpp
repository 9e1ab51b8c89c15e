/*
 * Checks the daily picture pick: parsing and writing the DAYCAL.DEF list, drawing one path per
 * day, the recovery question once the list runs out, and the message shown for each failure. Each
 * test function and data row gets a fresh Workspace from init, so dailyListFile() and the scratch
 * file land in an empty temporary current directory, which cleanup restores. PickDailyPicture is
 * driven by a fixed clock, scripted random values and scripted dialog answers. Every check reads
 * back both the returned DailyPick and the list on disk. The list holds total, remaining, index
 * and a yyyyMMdd stamp on its first four lines, then one path per line.
 */
#include "fixture.h"
#include "pictures/daily_pick.h"
#include "platform/core/textfile.h"
#include "tests/support/fixed_clock.h"
#include "tests/support/scripted_messages.h"
#include "tests/support/scripted_random.h"
#include "tests/support/suites.h"

#include <QFile>
#include <QTest>

#include <memory>
#include <optional>

using namespace pictures;
using platform::Answer;

// Lets a QTest data column hold an optional list; in failures_data, nullopt means no list file is
// written at all.
Q_DECLARE_METATYPE(std::optional<QStringList>)

namespace {

// These texts are compared exactly, including their leading full-width spaces, so any change to
// the shown messages fails the tests.
const QString Recover =
    QStringLiteral("　　日替わり画像が終了しました。ファイルを回復させますか？");
const QString NoFile = QStringLiteral("　　日替わり(DAYCAL.DEF)ファイルがありません。");
const QString NoPicture = QStringLiteral("　　日替わり画像がありません。");
const QString Broken = QStringLiteral("　　日替わり(DAYCAL.DEF)ファイルがおかしいよ。");

// QVERIFY in a void helper returns only from the helper, so the calling test goes on after a
// failed write, but the failure is still recorded.
void writeList(const QStringList& lines) {
    QVERIFY(platform::writeLines(dailyListFile(), lines).ok);
}

QStringList listOnDisk() {
    return platform::readLines(dailyListFile()).value_or(QStringList{QStringLiteral("<none>")});
}

// VELDOR_FIXTURES is a string-literal macro joined to the relative part; the golden file holds the
// exact bytes replaceDailyList must write for goldenList().
const QString GoldenFile = QStringLiteral(VELDOR_FIXTURES "/daily/DAYCAL.DEF");

// The list of the golden file: one draw made on 11 December, paths with characters that code
// page 932 keeps as Windows writes them.
DailyList goldenList() {
    // Total 3, remaining 2 and index 1 give the state after one draw; writesGoldenFile and
    // readsGoldenFile use it in both directions, so writing and parsing must agree on the same
    // bytes.
    return DailyList{3, 2, 1, QStringLiteral("20261211"),
                     QStringList{QStringLiteral("/home/ユーザー/写真/富士山.jpg"),
                                 QStringLiteral("C:\\画像\\桜 ①.JPG"),
                                 QStringLiteral("/media/usb/海～夕焼け.bmp")}};
}

// Joins each asked dialog as "text|title", so one comparison checks the texts, the titles and
// their order.
QStringList texts(const platform::ScriptedMessages& dialogs) {
    QStringList all;
    for (const auto& asked : dialogs.asked)
        all.append(asked.text + QLatin1Char('|') + asked.title);
    return all;
}

} // namespace

// init creates and cleanup drops the Workspace around every test function and data row, so each
// starts without a list file.
class DailyPickTest : public QObject {
    Q_OBJECT
private slots:
    void init() { workspace_ = std::make_unique<Workspace>(); }
    void cleanup() { workspace_.reset(); }
    void readsHeader();
    void writesGoldenFile();
    void readsGoldenFile();
    void threePathsOverSeveralDays();
    void recovery_data();
    void recovery();
    void failures_data();
    void failures();

private:
    std::unique_ptr<Workspace> workspace_;
};

void DailyPickTest::readsHeader() {
    // words gives the lines "2.5", "3.5abc", "0", "20261211extra", "a", "b"; each header line
    // reads as the number at its start, with halves rounding to even: 2.5 gives 2 and 3.5 gives 4.
    const std::optional<DailyList> list = parseDailyList(words(" 2.5 3.5abc 0 20261211extra a b"));
    QVERIFY(list);
    QCOMPARE(list->total, 2);
    QCOMPARE(list->remaining, 4);
    QCOMPARE(list->index, 0);
    QCOMPARE(list->paths, words("a b"));
    // Text after the eight date digits does not stop the stamp from matching, but a
    // seven-character stamp never matches.
    QVERIFY(stampIsDay(list->stamp, QDate(2026, 12, 11)));
    QVERIFY(!stampIsDay(QStringLiteral("2026121"), QDate(2026, 12, 11)));
    QCOMPARE(dateStamp(QDate(2027, 1, 5)), QStringLiteral("20270105"));
    // 70000 does not fit in 16 bits, so the whole list is rejected rather than clamped.
    QVERIFY(!parseDailyList(words("70000 1 0 20261211 a")));
    // A header line without a number at its start, an empty one too, reads as 0.
    const std::optional<DailyList> blank =
        parseDailyList({QString(), QStringLiteral("x"), QStringLiteral(" "), QString(), QString()});
    QVERIFY(blank);
    QCOMPARE(blank->total, 0);
    QCOMPARE(blank->remaining, 0);
    QCOMPARE(blank->index, 0);
    // The five lines fill the four header lines, which leaves one empty line as the only path.
    QCOMPARE(blank->paths, QStringList{QString()});
}

void DailyPickTest::writesGoldenFile() {
    // Compares raw bytes, so the line endings and the encoding of the non-ASCII paths are checked
    // as well as the values.
    QVERIFY(replaceDailyList(goldenList()));
    QFile golden(GoldenFile);
    QVERIFY(golden.open(QIODevice::ReadOnly));
    QCOMPARE(workspace_->bytes(QStringLiteral("DAYCAL.DEF")), golden.readAll());
}

void DailyPickTest::readsGoldenFile() {
    const std::optional<QStringList> lines = platform::readLines(GoldenFile);
    QVERIFY(lines);
    // Parsing the golden file must give back exactly goldenList(), non-ASCII paths included.
    QCOMPARE(parseDailyList(*lines), std::optional(goldenList()));
}

// A new list of three made on 11 December, started over several days: every draw moves the
// drawn path behind the paths still to show, and a second start on a day shows that day's
// picture again without touching the file.
void DailyPickTest::threePathsOverSeveralDays() {
    struct Step {
        QDate day;
        std::optional<double> random; // a draw takes place
        std::optional<Answer> answer; // the recovery question is asked
        const char* picture;
        const char* list;
    };
    const Step steps[] = {
        {{2026, 12, 11}, 0.4, {}, "p2", "3 3 2 20261211 p1 p3 p2"},
        {{2026, 12, 11}, {}, {}, "p2", "3 3 2 20261211 p1 p3 p2"},
        {{2026, 12, 12}, 0.0, {}, "p1", "3 2 1 20261212 p3 p1 p2"},
        {{2026, 12, 12}, {}, {}, "p1", "3 2 1 20261212 p3 p1 p2"},
        {{2026, 12, 13}, 0.99, {}, "p3", "3 1 1 20261213 p3 p1 p2"},
        {{2026, 12, 13}, {}, Answer::No, "", "3 1 1 20261213 p3 p1 p2"},
        {{2026, 12, 13}, {}, Answer::Yes, "p3", "3 3 1 20261213 p2 p1 p3"},
        {{2026, 12, 13}, {}, {}, "p3", "3 3 1 20261213 p2 p1 p3"},
        {{2026, 12, 14}, 0.5, {}, "p1", "3 2 2 20261214 p2 p1 p3"},
    };
    // The new list has index 0, so the first start draws even though its stamp is already today.
    writeList(words("3 3 0 20261211 p1 p2 p3"));
    for (const Step& step : steps) {
        const QString where =
            step.day.toString(Qt::ISODate) + QLatin1Char(' ') + QString::fromLatin1(step.picture);
        // Each step gets fresh scripted sources, so a step's single seed or question cannot carry
        // over from an earlier step.
        platform::FixedClock clock(QDateTime(step.day, QTime(10, 0)));
        platform::ScriptedRandom random;
        platform::ScriptedMessages dialogs;
        // A step without a random value scripts none; the seed count below then proves that no
        // draw took place.
        if (step.random)
            random.values = {*step.random};
        if (step.answer)
            dialogs.answers.enqueue(*step.answer);
        // After Yes on day 13, line index 1 is swapped with line total 3, turning p3 p1 p2 into p2
        // p1 p3, and p3 is shown again without a draw.
        const DailyPick pick = PickDailyPicture(step.day, dialogs, random, clock);
        QVERIFY2(pick.headerRead, qPrintable(where));
        QCOMPARE(pick.picture, QString::fromLatin1(step.picture));
        QCOMPARE(listOnDisk(), words(step.list));
        QCOMPARE(QStringList({QString::number(pick.total), QString::number(pick.remaining),
                              QString::number(pick.index)}),
                 words(step.list).mid(0, 3));
        QCOMPARE(random.seeds.size(), step.random ? 1 : 0);
        // Each draw seeds the generator once, with the clock's milliseconds since the epoch.
        if (step.random)
            QCOMPARE(random.seeds.first(), quint64(clock.now().toMSecsSinceEpoch()));
        QCOMPARE(dialogs.asked.size(), step.answer ? 1 : 0);
        if (step.answer) {
            QCOMPARE(dialogs.asked.first().text, Recover);
            QCOMPARE(dialogs.asked.first().buttons, platform::Buttons::YesNo);
            QCOMPARE(dialogs.asked.first().title, QStringLiteral("メッセージ"));
        }
        // Dummy.DEF is the scratch name the list is written through (failures blocks it to make
        // the write fail); no start may leave it behind.
        QVERIFY(!QFile::exists(QStringLiteral("Dummy.DEF")));
    }
    // The final state as bytes: every line ends in CRLF, the last path included.
    QCOMPARE(workspace_->bytes(QStringLiteral("DAYCAL.DEF")),
             QByteArray("3\r\n2\r\n2\r\n20261214\r\np2\r\np1\r\np3\r\n"));
}

// Each row gives the list before, the answer to the recovery question, the expected picture and
// the list after; the 11 December start always differs from the row's stamp.
void DailyPickTest::recovery_data() {
    QTest::addColumn<QStringList>("before");
    QTest::addColumn<int>("answer");
    QTest::addColumn<QString>("picture");
    QTest::addColumn<QStringList>("after");
    const auto row = [](const char* name, const char* before, Answer answer, const char* picture,
                        const char* after) {
        QTest::newRow(name) << words(before) << int(answer) << QString::fromLatin1(picture)
                            << words(after);
    };
    row("used up, no", "3 1 1 20261201 a b c", Answer::No, "", "3 1 1 20261201 a b c");
    row("used up, yes", "3 1 1 20261201 a b c", Answer::Yes, "a", "3 3 1 20261201 c b a");
    row("line 3 above line 2", "5 3 4 20261201 a b c d e", Answer::Yes, "d",
        "5 5 4 20261201 a b c e d");
    row("line 3 above line 2, no", "5 3 4 20261201 a b c d e", Answer::No, "",
        "5 3 4 20261201 a b c d e");
    // With index 0 no swap takes place; the single path is shown and the list stays as it was.
    row("one path, never drawn", "1 1 0 20261201 a", Answer::Yes, "a", "1 1 0 20261201 a");
    row("one path, spent", "1 0 1 20261201 a", Answer::Yes, "a", "1 1 1 20261201 a");
    // Only the first total lines take part; the extra line c keeps its place.
    row("lines beyond the count kept", "2 1 1 20261201 a b c", Answer::Yes, "a",
        "2 2 1 20261201 b a c");
}

void DailyPickTest::recovery() {
    QFETCH(QStringList, before);
    QFETCH(int, answer);
    QFETCH(QString, picture);
    QFETCH(QStringList, after);
    writeList(before);
    platform::FixedClock clock(QDateTime(QDate(2026, 12, 11), QTime(10, 0)));
    platform::ScriptedRandom random;
    platform::ScriptedMessages dialogs;
    // The answer column holds an int, which is cast back to Answer here.
    dialogs.answers.enqueue(Answer(answer));
    const DailyPick pick = PickDailyPicture(QDate(2026, 12, 11), dialogs, random, clock);
    QCOMPARE(texts(dialogs), QStringList{Recover + QStringLiteral("|メッセージ")});
    QCOMPARE(pick.picture, picture);
    // drawn is true exactly when Yes was answered, though recovery uses no random value.
    QCOMPARE(pick.drawn, Answer(answer) == Answer::Yes);
    QVERIFY(!pick.failed);
    QCOMPARE(listOnDisk(), after);
    // An empty seed list shows that recovery never seeds the random source.
    QVERIFY(random.seeds.isEmpty());
}

// Each row gives the list to write (nullopt for none), whether Dummy.DEF is blocked, the scripted
// draw value, the expected error text and the picture still returned.
void DailyPickTest::failures_data() {
    QTest::addColumn<std::optional<QStringList>>("file");
    QTest::addColumn<bool>("scratchBlocked");
    QTest::addColumn<double>("draw");
    QTest::addColumn<QString>("message");
    QTest::addColumn<QString>("picture");
    const auto row = [](const char* name, std::optional<QStringList> file, bool blocked,
                        double draw, const QString& message, const char* picture) {
        QTest::newRow(name) << file << blocked << draw << message << QString::fromLatin1(picture);
    };
    row("no list file", std::nullopt, false, 0, NoFile, "");
    // Three lines cannot hold the four header lines, so the list counts as missing.
    row("short header", words("3 3 0"), false, 0, NoFile, "");
    // 40000 is above the signed 16-bit range, and the header reads as unusable, the same as a
    // missing file.
    row("header number beyond 16 bits", words("3 40000 0 20261211 a b c"), false, 0, NoFile, "");
    row("drawn path missing", words("3 3 0 20261211 a"), false, 0.9, NoPicture, "");
    // The stamp is today and index 2 is set, so no draw takes place; the picture would be line
    // remaining (3), which does not exist.
    row("today's path missing", words("3 3 2 20261211 a"), false, 0, NoPicture, "");
    row("list shorter than its count", words("5 5 0 20261211 a b"), false, 0, Broken, "a");
    // A folder named Dummy.DEF stops the scratch file from being written; the drawn picture is
    // still returned.
    row("scratch file not writable", words("3 3 0 20261211 a b c"), true, 0, Broken, "a");
}

// Every failure shows its message once with an OK button and leaves the list as it was.
void DailyPickTest::failures() {
    QFETCH(std::optional<QStringList>, file);
    QFETCH(bool, scratchBlocked);
    QFETCH(double, draw);
    QFETCH(QString, message);
    QFETCH(QString, picture);
    if (file)
        writeList(*file);
    if (scratchBlocked)
        QVERIFY(QDir().mkdir(QStringLiteral("Dummy.DEF")));
    // When no list file exists this reads "<missing>", so the final comparison also proves that no
    // file was created.
    const QByteArray before = workspace_->bytes(QStringLiteral("DAYCAL.DEF"));
    platform::FixedClock clock(QDateTime(QDate(2026, 12, 11), QTime(10, 0)));
    platform::ScriptedRandom random;
    random.values = {draw};
    platform::ScriptedMessages dialogs;
    const DailyPick pick = PickDailyPicture(QDate(2026, 12, 11), dialogs, random, clock);
    // Exactly one dialog, under the error title rather than the question title.
    QCOMPARE(texts(dialogs), QStringList{message + QStringLiteral("|エラー")});
    QCOMPARE(dialogs.asked.first().buttons, platform::Buttons::Ok);
    QCOMPARE(pick.picture, picture);
    QCOMPARE(pick.drawn, !picture.isEmpty());
    QVERIFY(pick.failed);
    QCOMPARE(workspace_->bytes(QStringLiteral("DAYCAL.DEF")), before);
}

REGISTER_SUITE(DailyPickTest);
#include "test_daily_pick.moc"
