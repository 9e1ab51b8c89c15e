/*
 * Checks the text lines of the monthly schedule: one line per day with the day number padded to
 * three places, the weekday, the diary text with its line breaks turned into slashes, and the
 * holiday name in brackets. Each test fills a fresh core::Veldor1 through testing::showMonth and
 * only then writes the day's diary into DiaryTexts and asks scheduleLine or scheduleLines, since
 * there are no days before a month is shown. With the almanac switched on through Choices, a
 * further field follows a third bar.
 */
#include "views/core/schedule_lines.h"

#include "shown_month.h"
#include "tests/support/suites.h"

#include <QTest>

using views::scheduleLine;
using views::scheduleLines;
using namespace Qt::Literals::StringLiterals;

class TestScheduleLines : public QObject {
    Q_OBJECT
private slots:
    void line_data() {
        QTest::addColumn<int>("year");
        QTest::addColumn<int>("month");
        QTest::addColumn<int>("day");
        QTest::addColumn<QString>("diary");
        QTest::addColumn<QString>("expected");
        // Keeps each row on one line; the values go into the columns in the order they were added.
        auto row = [](const char* name, int y, int m, int d, const QString& diary,
                      const QString& expected) {
            QTest::newRow(name) << y << m << d << diary << expected;
        };
        // The diary field follows the second bar and is empty on a day without text, so a plain
        // day ends in the bar and a space.
        row("New Year on a Thursday", 2026, 1, 1, {}, QStringLiteral("  1 ｜ 木 ｜ (元旦)"));
        row("plain Saturday", 2026, 12, 5, {}, QStringLiteral("  5 ｜ 土 ｜ "));
        row("plain Sunday", 2026, 12, 6, {}, QStringLiteral("  6 ｜ 日 ｜ "));
        row("text then holiday", 2026, 12, 23, QStringLiteral("忘年会"),
            QStringLiteral(" 23 ｜ 水 ｜ 忘年会(天皇誕生日)"));
        // Diary lines are split at CR LF and joined with " / "; an empty line stays as an empty
        // piece, which leaves two spaces between the slashes.
        row("lines joined by slashes", 2026, 12, 11, QStringLiteral("買い物\r\n映画\r\n夕食"),
            QStringLiteral(" 11 ｜ 金 ｜ 買い物 / 映画 / 夕食"));
        row("empty line kept between slashes", 2026, 12, 31, QStringLiteral("a\r\n\r\nb"),
            QStringLiteral(" 31 ｜ 木 ｜ a /  / b"));
        // This character is what an undecodable byte of the month file becomes; it must come
        // through unchanged next to the joined pieces.
        const QString bad(QChar(char16_t(0xDC81))); // a byte of the file that is no Shift-JIS
        row("lines around an undecodable byte", 2026, 12, 11, "a"_L1 + bad + "\r\nb"_L1,
            QStringLiteral(" 11 ｜ 金 ｜ a") + bad + " / b"_L1);
        // From 2000 these holidays fall on a second Monday and 15 January is plain; in 1999 the
        // holiday is 15 January and the second Monday is plain.
        row("second Monday of January 2000", 2000, 1, 10, {},
            QStringLiteral(" 10 ｜ 月 ｜ (成人の日)"));
        row("15 January 2000 is no holiday", 2000, 1, 15, {}, QStringLiteral(" 15 ｜ 土 ｜ "));
        row("second Monday of October 2000", 2000, 10, 9, {},
            QStringLiteral("  9 ｜ 月 ｜ (体育の日)"));
        row("15 January 1999", 1999, 1, 15, {}, QStringLiteral(" 15 ｜ 金 ｜ (成人の日)"));
        row("second Monday of January 1999 is plain", 1999, 1, 11, {},
            QStringLiteral(" 11 ｜ 月 ｜ "));
    }
    void line() {
        QFETCH(int, year);
        QFETCH(int, month);
        QFETCH(int, day);
        QFETCH(QString, diary);
        // A fresh state for each row, so no diary of an earlier row shows up; DiaryTexts is
        // indexed by day number.
        core::Veldor1 state;
        testing::showMonth(state, year, month);
        state.DiaryTexts[size_t(day)] = diary;
        QTEST(scheduleLine(state, day), "expected");
    }

    void linesOfMonth_data() {
        QTest::addColumn<int>("year");
        QTest::addColumn<int>("month");
        QTest::addColumn<int>("count");
        QTest::addColumn<QString>("last");
        // The count follows the month's length, the leap day included, and the last line carries
        // that month's last weekday.
        QTest::newRow("leap February") << 2024 << 2 << 29 << QStringLiteral(" 29 ｜ 木 ｜ ");
        QTest::newRow("February") << 2026 << 2 << 28 << QStringLiteral(" 28 ｜ 土 ｜ ");
        QTest::newRow("30 days") << 2026 << 4 << 30 << QStringLiteral(" 30 ｜ 木 ｜ ");
        QTest::newRow("31 days") << 2026 << 12 << 31 << QStringLiteral(" 31 ｜ 木 ｜ ");
    }
    void linesOfMonth() {
        QFETCH(int, year);
        QFETCH(int, month);
        core::Veldor1 state;
        testing::showMonth(state, year, month);
        const QStringList lines = scheduleLines(state);
        QTEST(int(lines.size()), "count");
        QTEST(lines.last(), "last");
        // left(3) is the day number padded to width three, so the 1st reads two spaces and "1".
        QCOMPARE(lines.first().left(3), QStringLiteral("  1"));
    }

    // With the almanac shown each line ends in the day's 六曜 and its solar term or seasonal
    // days. December 2026: 1st 旧暦 10月23日, 9th the new moon that begins the 11th month.
    void almanacLine_data() {
        QTest::addColumn<int>("year");
        QTest::addColumn<int>("month");
        QTest::addColumn<int>("day");
        QTest::addColumn<QString>("diary");
        QTest::addColumn<QString>("expected");
        auto row = [](const char* name, int y, int m, int d, const QString& diary,
                      const QString& expected) {
            QTest::newRow(name) << y << m << d << diary << expected;
        };
        // With the almanac the diary field is closed by a bar even when empty, so a day without
        // text reads " ｜  ｜ " before its 六曜.
        row("1 December 2026", 2026, 12, 1, {}, QStringLiteral("  1 ｜ 火 ｜  ｜ 友引"));
        row("大雪", 2026, 12, 7, {}, QStringLiteral("  7 ｜ 月 ｜  ｜ 友引 大雪"));
        row("new moon", 2026, 12, 9, {}, QStringLiteral("  9 ｜ 水 ｜  ｜ 大安"));
        row("冬至", 2026, 12, 22, {}, QStringLiteral(" 22 ｜ 火 ｜  ｜ 赤口 冬至"));
        row("after the diary and the holiday", 2026, 12, 23, QStringLiteral("忘年会\r\n大掃除"),
            QStringLiteral(" 23 ｜ 水 ｜ 忘年会 / 大掃除(天皇誕生日) ｜ 先勝"));
        row("two seasonal days", 2025, 7, 19, {},
            QStringLiteral(" 19 ｜ 土 ｜  ｜ 赤口 土用入り 土用の丑の日"));
        // Past the almanac's years the line has the plain form, with no bar after the holiday.
        row("beyond the almanac's years", 2101, 1, 1, {}, QStringLiteral("  1 ｜ 土 ｜ (元旦)"));
    }
    void almanacLine() {
        QFETCH(int, year);
        QFETCH(int, month);
        QFETCH(int, day);
        QFETCH(QString, diary);
        core::Veldor1 state;
        testing::showMonth(state, year, month);
        // Set after showMonth and before scheduleLine, which reads it while building the line.
        state.Choices.setAlmanacShown(true);
        state.DiaryTexts[size_t(day)] = diary;
        QTEST(scheduleLine(state, day), "expected");
    }

    // Before start-up has set a month there are no days.
    void noMonthYet() { QCOMPARE(scheduleLines(core::Veldor1()), QStringList()); }
};

REGISTER_SUITE(TestScheduleLines);

#include "test_schedule_lines.moc"
