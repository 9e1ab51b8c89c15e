/*
 * Checks the almanac's day lookup on chosen dates. For each row, the linked engine (dayOf) and the
 * loaded module (moduleDayOf) must both give the same lunisolar date text and the same short list
 * line of 六曜 plus any term or seasonal day. Dates before 1900, dates after 2100 and dates not in
 * the calendar must give no day from either. tooltipText must put a holiday first, then the lunar
 * date, 六曜, the term with its time and the seasonal days.
 */
#include "almanac/almanac_text.h"
#include "almanac/module_days.h"
#include "tests/support/suites.h"

#include <QTest>

using namespace almanac;
using namespace std::chrono;

class TestAlmanacDay : public QObject {
    Q_OBJECT
private slots:
    // Days checked against printed almanacs: the lunisolar date, then the line a list shows.
    void day_data() {
        QTest::addColumn<QDate>("date");
        QTest::addColumn<QString>("lunar");
        QTest::addColumn<QString>("line");
        // Converts the UTF-16 literals in one place so each row stays a single call with readable
        // Japanese text.
        auto row = [](const char* name, QDate date, const char16_t* lunar, const char16_t* line) {
            QTest::newRow(name) << date << QString::fromUtf16(lunar) << QString::fromUtf16(line);
        };
        // The expected 六曜 in every row follow (month + day) mod 6 of the lunar date, with 0 to 5
        // being 大安, 赤口, 先勝, 友引, 先負, 仏滅. For example, 12月16日 gives 28 mod 6 = 4, which is 先負, and
        // 閏11月1日 gives 12 mod 6 = 0, which is 大安, the same as 11月1日.
        row("旧正月 2026", QDate(2026, 2, 17), u"旧暦 1月1日", u"先勝");
        row("節分 2026", QDate(2026, 2, 3), u"旧暦 12月16日", u"先負 節分");
        row("立春 2026", QDate(2026, 2, 4), u"旧暦 12月17日", u"仏滅 立春");
        row("大雪 2026", QDate(2026, 12, 7), u"旧暦 10月29日", u"友引 大雪");
        row("new moon of December 2026", QDate(2026, 12, 9), u"旧暦 11月1日", u"大安");
        row("冬至 2026", QDate(2026, 12, 22), u"旧暦 11月14日", u"赤口 冬至");
        row("彼岸入り 2026", QDate(2026, 3, 17), u"旧暦 1月29日", u"大安 彼岸入り");
        row("彼岸明け 2026", QDate(2026, 3, 23), u"旧暦 2月5日", u"赤口 彼岸明け");
        row("八十八夜 2026", QDate(2026, 5, 2), u"旧暦 3月16日", u"赤口 八十八夜");
        row("入梅 2026", QDate(2026, 6, 11), u"旧暦 4月26日", u"大安 入梅");
        row("半夏生 2026", QDate(2026, 7, 2), u"旧暦 5月18日", u"仏滅 半夏生");
        row("土用入り 2026", QDate(2026, 7, 20), u"旧暦 6月7日", u"赤口 土用入り");
        row("土用の丑の日 2026", QDate(2026, 7, 26), u"旧暦 6月13日", u"赤口 土用の丑の日");
        row("二百十日 2026", QDate(2026, 9, 1), u"旧暦 7月20日", u"友引 二百十日");
        row("二百二十日 2026", QDate(2026, 9, 11), u"旧暦 8月1日", u"友引 二百二十日");
        // 春分 falls on a 癸 day, midway between two 戊 days: its moment decides.
        row("社日 after a 春分 in the evening", QDate(2026, 3, 25), u"旧暦 2月7日", u"友引 社日");
        row("社日 before a 春分 in the morning", QDate(2022, 3, 16), u"旧暦 2月14日", u"先負 社日");
        // 2033: the spans between winter solstices resolved with a leap 11th month.
        row("no leap month in the summer of 2033", QDate(2033, 8, 25), u"旧暦 8月1日", u"友引");
        row("11th month of 2033", QDate(2033, 11, 22), u"旧暦 11月1日", u"大安 小雪");
        row("leap 11th month of 2033", QDate(2033, 12, 22), u"旧暦 閏11月1日", u"大安");
        row("12th month after it", QDate(2034, 1, 20), u"旧暦 12月1日", u"赤口 大寒");
        row("旧正月 2034", QDate(2034, 2, 19), u"旧暦 1月1日", u"先勝");
        // These two rows are the ends of the supported span; outsideTheRange checks the day just
        // beyond each one.
        row("first day of the range", QDate(1900, 1, 1), u"旧暦 12月1日", u"赤口");
        row("last day of the range", QDate(2100, 12, 31), u"旧暦 12月1日", u"赤口");
    }
    // The engine linked in, and the same engine as the module the program loads.
    void day() {
        QFETCH(QDate, date);
        QFETCH(QString, lunar);
        QFETCH(QString, line);
        const year_month_day asked = year(date.year()) / date.month() / date.day();
        // An empty failure text means the module loaded; comparing it first shows the load error
        // itself instead of a bare failed lookup.
        QCOMPARE(moduleFailure(), QString());
        // Both lookups must return the same day for the same date, so the loaded module is checked
        // against the engine linked in.
        for (const std::optional<Day>& found : {dayOf(asked), moduleDayOf(asked)}) {
            QVERIFY(found);
            QCOMPARE(lunarDateText(found->lunar), lunar);
            QCOMPARE(shortText(*found), line);
        }
    }

    void outsideTheRange_data() {
        QTest::addColumn<int>("y");
        QTest::addColumn<int>("m");
        QTest::addColumn<int>("d");
        QTest::newRow("before 1900") << 1899 << 12 << 31;
        QTest::newRow("after 2100") << 2101 << 1 << 1;
        // 30 February builds a year_month_day that is not ok(); both lookups must give no day
        // rather than roll it into March.
        QTest::newRow("no such day") << 2026 << 2 << 30;
    }
    void outsideTheRange() {
        QFETCH(int, y);
        QFETCH(int, m);
        QFETCH(int, d);
        QVERIFY(!dayOf(year(y) / m / d));
        QVERIFY(!moduleDayOf(year(y) / m / d));
    }

    // The tooltip: the holiday first, the term with its moment in JST, the seasonal days joined.
    void tooltip_data() {
        QTest::addColumn<QDate>("date");
        QTest::addColumn<QString>("holiday");
        QTest::addColumn<QString>("expected");
        // An empty holiday string leaves the tooltip without a holiday line.
        QTest::newRow("冬至 2026") << QDate(2026, 12, 22) << QString()
                                   << QStringLiteral("旧暦 11月14日\n六曜 赤口\n節気 冬至 5:50");
        QTest::newRow("春分の日 2026")
            << QDate(2026, 3, 20) << QStringLiteral("春分の日")
            << QStringLiteral("春分の日\n旧暦 2月2日\n六曜 先負\n節気 春分 23:45");
        QTest::newRow("two seasonal days")
            << QDate(2025, 7, 19) << QString()
            << QStringLiteral("旧暦 6月25日\n六曜 赤口\n雑節 土用入り・土用の丑の日");
    }
    void tooltip() {
        QFETCH(QDate, date);
        QFETCH(QString, holiday);
        QFETCH(QString, expected);
        const std::optional<Day> found = dayOf(year(date.year()) / date.month() / date.day());
        QVERIFY(found);
        QCOMPARE(tooltipText(*found, holiday), expected);
    }
};

REGISTER_SUITE(TestAlmanacDay);
#include "test_almanac_day.moc"
