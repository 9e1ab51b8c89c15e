/*
 * Checks the fixed-table holiday functions under Rules2000: the equinox day formulas, Holiday(),
 * and the diary and schedule names of a day. The rows keep the mark apart from the name. From 2000
 * a second-Monday holiday gets a name but no Holiday() mark, and substitute days get neither.
 * Invalid months give no holiday at all.
 */
#include "core/calendar.h"
#include "core/holidays.h"
#include "tests/support/suites.h"

#include <QTest>

using namespace core;

class TestHolidays : public QObject {
    Q_OBJECT
private slots:
    void equinoxes_data();
    void equinoxes();
    void holidaysAndNames_data();
    void holidaysAndNames();
    void monthsWithoutHolidays_data();
    void monthsWithoutHolidays();
};

void TestHolidays::equinoxes_data() {
    QTest::addColumn<int>("year");
    QTest::addColumn<int>("vernal");
    QTest::addColumn<int>("autumnal");
    QTest::newRow("1980") << 1980 << 20 << 23;
    QTest::newRow("1999") << 1999 << 21 << 23;
    QTest::newRow("2000") << 2000 << 20 << 23;
    QTest::newRow("2024") << 2024 << 20 << 22;
    QTest::newRow("2100") << 2100 << 19 << 22;
    // Both floors round down, not towards zero: c / 4 is negative before 1980, the day far on.
    QTest::newRow("1979") << 1979 << 21 << 24;
    QTest::newRow("1901") << 1901 << 21 << 24;
    // The results are raw day numbers, never clamped to a month, so far years give values below 1
    // or above 31.
    QTest::newRow("9999, below zero") << 9999 << -42 << -39;
    QTest::newRow("100, no day of the month") << 100 << 35 << 37;
}

void TestHolidays::equinoxes() {
    QFETCH(int, year);
    QFETCH(int, vernal);
    QFETCH(int, autumnal);
    QCOMPARE(vernalEquinoxDay(year), vernal);
    QCOMPARE(autumnalEquinoxDay(year), autumnal);
}

// Holiday() and the name of the same day in both forms.
void TestHolidays::holidaysAndNames_data() {
    QTest::addColumn<int>("year");
    QTest::addColumn<int>("month");
    QTest::addColumn<int>("day");
    QTest::addColumn<int>("holiday");
    QTest::addColumn<QString>("name");
    // An empty QString; rows using it expect both name forms to be empty.
    const QString none;
    QTest::newRow("New Year") << 2026 << 1 << 1 << 1 << QStringLiteral("元旦");
    // Holiday() returns 1 for a day it marks and -1 otherwise. Before 2000 the holiday sits on 15
    // January; from 2000 it moves to the second Monday, which is named but left at -1.
    QTest::newRow("15 January 1999") << 1999 << 1 << 15 << 1 << QStringLiteral("成人の日");
    QTest::newRow("15 January 2000") << 2000 << 1 << 15 << -1 << none;
    QTest::newRow("second Monday 10 January 2000")
        << 2000 << 1 << 10 << -1 << QStringLiteral("成人の日");
    QTest::newRow("second Monday 12 January 2026")
        << 2026 << 1 << 12 << -1 << QStringLiteral("成人の日");
    QTest::newRow("second Monday 8 January 2001")
        << 2001 << 1 << 8 << -1 << QStringLiteral("成人の日");
    // Only the second Monday carries the name: the first and third Mondays of 2026 and the second
    // Monday of 1999 stay empty.
    QTest::newRow("first Monday 5 January 2026") << 2026 << 1 << 5 << -1 << none;
    QTest::newRow("third Monday 19 January 2026") << 2026 << 1 << 19 << -1 << none;
    QTest::newRow("second Monday 11 January 1999") << 1999 << 1 << 11 << -1 << none;
    QTest::newRow("Foundation Day") << 2026 << 2 << 11 << 1 << QStringLiteral("建国記念日");
    QTest::newRow("second Monday of February") << 2026 << 2 << 9 << -1 << none;
    QTest::newRow("vernal 2000") << 2000 << 3 << 20 << 1 << QStringLiteral("春分の日");
    QTest::newRow("vernal 1999") << 1999 << 3 << 21 << 1 << QStringLiteral("春分の日");
    // 2024's vernal equinox is the 20th (see equinoxes_data), so the 21st is neither marked nor
    // named.
    QTest::newRow("21 March 2024") << 2024 << 3 << 21 << -1 << none;
    QTest::newRow("29 April") << 2026 << 4 << 29 << 1 << QStringLiteral("緑の日");
    QTest::newRow("3 May") << 2026 << 5 << 3 << 1 << QStringLiteral("憲法記念日");
    // 4 May is never marked or named here; where it shows red, that comes from colourMonth.
    QTest::newRow("4 May") << 2026 << 5 << 4 << -1 << none;
    QTest::newRow("5 May") << 2026 << 5 << 5 << 1 << QStringLiteral("子供の日");
    QTest::newRow("20 July") << 2026 << 7 << 20 << 1 << QStringLiteral("海の日");
    QTest::newRow("15 September") << 2026 << 9 << 15 << 1 << QStringLiteral("敬老の日");
    QTest::newRow("autumnal 2024") << 2024 << 9 << 22 << 1 << QStringLiteral("秋分の日");
    QTest::newRow("23 September 2024") << 2024 << 9 << 23 << -1 << none;
    // In 2912 the autumnal equinox falls on 15 September; the day is marked once and keeps the
    // fixed holiday's name.
    QTest::newRow("equinox on 15 September") << 2912 << 9 << 15 << 1 << QStringLiteral("敬老の日");
    QTest::newRow("10 October 1999") << 1999 << 10 << 10 << 1 << QStringLiteral("体育の日");
    QTest::newRow("10 October 2000") << 2000 << 10 << 10 << -1 << none;
    QTest::newRow("second Monday 9 October 2000")
        << 2000 << 10 << 9 << -1 << QStringLiteral("体育の日");
    QTest::newRow("second Monday 14 October 2002")
        << 2002 << 10 << 14 << -1 << QStringLiteral("体育の日");
    QTest::newRow("3 November") << 2026 << 11 << 3 << 1 << QStringLiteral("文化の日");
    QTest::newRow("23 November") << 2026 << 11 << 23 << 1 << QStringLiteral("勤労感謝の日");
    // The Monday after Sunday 23 November 2008 is red in month colouring, but Holiday() and the
    // names report nothing for it.
    QTest::newRow("substitute 24 November 2008") << 2008 << 11 << 24 << -1 << none;
    QTest::newRow("23 December") << 2026 << 12 << 23 << 1 << QStringLiteral("天皇誕生日");
    QTest::newRow("24 December") << 2026 << 12 << 24 << -1 << none;
}

void TestHolidays::holidaysAndNames() {
    QFETCH(int, year);
    QFETCH(int, month);
    QFETCH(int, day);
    QFETCH(int, holiday);
    QFETCH(QString, name);
    QCOMPARE(Holiday(year, month, day), holiday);
    QCOMPARE(holidayNameDiary(HolidayRules::Rules2000, year, month, day), name);
    // The schedule form wraps a name N as (N); an empty name stays empty rather than becoming ().
    const QString scheduleName = name.isEmpty() ? name : QStringLiteral("(%1)").arg(name);
    QCOMPARE(holidayNameSchedule(HolidayRules::Rules2000, year, month, day), scheduleName);
}

void TestHolidays::monthsWithoutHolidays_data() {
    QTest::addColumn<int>("year");
    QTest::addColumn<int>("month");
    QTest::newRow("June") << 2026 << 6;
    QTest::newRow("August") << 2026 << 8;
    QTest::newRow("October 2000") << 2000 << 10;
    // Year 100 gives a vernal equinox of 35, past any day of March, so no day matches.
    QTest::newRow("March 100, equinox past the month") << 100 << 3;
    // Invalid months must give -1 for every day, and the loop also probes days past the end of
    // short months.
    QTest::newRow("month 0") << 2026 << 0;
    QTest::newRow("month 13") << 2026 << 13;
}

void TestHolidays::monthsWithoutHolidays() {
    QFETCH(int, year);
    QFETCH(int, month);
    for (int day = 1; day <= 31; ++day)
        QCOMPARE(Holiday(year, month, day), -1);
}

REGISTER_SUITE(TestHolidays);

#include "test_holidays.moc"
