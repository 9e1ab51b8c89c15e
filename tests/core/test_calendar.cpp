/*
 * Table-driven checks of the core calendar arithmetic over years 100 to 9999: February's length by
 * the Gregorian leap rule, month lengths, weekday numbers from 1 for Sunday to 7 for Saturday, and
 * the mapping between days and the cells of a month grid. Weekdays are checked twice, directly and
 * again through cellOfDay and weekdayOfCell from the month's first weekday, so both paths must
 * agree.
 */
#include "core/calendar.h"
#include "tests/support/suites.h"

#include <QTest>

using namespace core;

class TestCalendar : public QObject {
    Q_OBJECT
private slots:
    void februaryDays_data();
    void februaryDays();
    void monthLength_data();
    void monthLength();
    void weekdays_data();
    void weekdays();
    void gridMapping_data();
    void gridMapping();
};

void TestCalendar::februaryDays_data() {
    QTest::addColumn<int>("year");
    QTest::addColumn<int>("days");
    // Century years are leap years only when divisible by 400: 1900 and 2100 are not, while 2000
    // and 400 are.
    QTest::newRow("1900 century") << 1900 << 28;
    QTest::newRow("2100 century") << 2100 << 28;
    QTest::newRow("100 first year") << 100 << 28;
    QTest::newRow("2000 fourth century") << 2000 << 29;
    QTest::newRow("2004") << 2004 << 29;
    QTest::newRow("400") << 400 << 29;
    QTest::newRow("2001") << 2001 << 28;
    QTest::newRow("9996") << 9996 << 29;
    QTest::newRow("9999 last year") << 9999 << 28;
}

void TestCalendar::februaryDays() {
    QFETCH(int, year);
    QFETCH(int, days);
    // Years up to 9999 fit in qint16.
    QCOMPARE(FebruaryDays(qint16(year)), days);
}

void TestCalendar::monthLength_data() {
    QTest::addColumn<int>("year");
    QTest::addColumn<int>("month");
    QTest::addColumn<int>("days");
    QTest::newRow("January") << 2026 << 1 << 31;
    QTest::newRow("leap February") << 2024 << 2 << 29;
    QTest::newRow("February 1900") << 1900 << 2 << 28;
    QTest::newRow("April") << 2026 << 4 << 30;
    QTest::newRow("June") << 2026 << 6 << 30;
    QTest::newRow("July") << 2026 << 7 << 31;
    QTest::newRow("August") << 2026 << 8 << 31;
    QTest::newRow("September") << 2026 << 9 << 30;
    QTest::newRow("November") << 2026 << 11 << 30;
    QTest::newRow("December") << 2026 << 12 << 31;
}

void TestCalendar::monthLength() {
    QFETCH(int, year);
    QFETCH(int, month);
    QFETCH(int, days);
    QCOMPARE(core::monthLength(qint16(year), qint16(month)), days);
}

void TestCalendar::weekdays_data() {
    QTest::addColumn<int>("year");
    QTest::addColumn<int>("month");
    QTest::addColumn<int>("day");
    QTest::addColumn<int>("weekday");
    QTest::newRow("11 December 2026 Friday") << 2026 << 12 << 11 << 6;
    QTest::newRow("1 January 2027 Friday") << 2027 << 1 << 1 << 6;
    // Sunday is 1, which makes Friday 6 and Saturday 7 in the other rows.
    QTest::newRow("1 January 2006 Sunday") << 2006 << 1 << 1 << 1;
    QTest::newRow("1 August 2026 Saturday") << 2026 << 8 << 1 << 7;
    QTest::newRow("10 January 2000 Monday") << 2000 << 1 << 10 << 2;
    QTest::newRow("29 February 400") << 400 << 2 << 29 << 3;
    QTest::newRow("1 January 100") << 100 << 1 << 1 << 6;
    // Dates before 1582 use the Gregorian rules carried backwards.
    QTest::newRow("4 October 1582, proleptic") << 1582 << 10 << 4 << 2;
    QTest::newRow("31 December 9999") << 9999 << 12 << 31 << 6;
}

void TestCalendar::weekdays() {
    QFETCH(int, year);
    QFETCH(int, month);
    QFETCH(int, day);
    QFETCH(int, weekday);
    QCOMPARE(weekdayOf(qint16(year), qint16(month), qint16(day)), weekday);
    const int first = firstWeekdayOf(qint16(year), qint16(month));
    // Rebuilds the weekday from the month's first weekday through the grid cell of the day.
    QCOMPARE(weekdayOfCell(cellOfDay(day, first)), weekday);
}

// The first and last used cells of whole months, their columns and rows, and the cell-to-day
// inverse.
void TestCalendar::gridMapping_data() {
    QTest::addColumn<int>("year");
    QTest::addColumn<int>("month");
    QTest::addColumn<int>("firstCell");
    QTest::addColumn<int>("lastCell");
    QTest::addColumn<int>("lastColumn");
    QTest::addColumn<int>("lastRow");
    // The rows fit cell = day + first − 1, column = (cell − 1) mod 7 and row = (cell − 1) div 7.
    // August 2026 starts on Saturday (7), so day 31 is cell 37, in column 36 mod 7 = 1 and row 36
    // div 7 = 5.
    QTest::newRow("31 days from Saturday") << 2026 << 8 << 7 << 37 << 1 << 5;
    QTest::newRow("28 days from Sunday") << 2015 << 2 << 1 << 28 << 6 << 3;
    QTest::newRow("December 2026 from Tuesday") << 2026 << 12 << 3 << 33 << 4 << 4;
}

void TestCalendar::gridMapping() {
    QFETCH(int, year);
    QFETCH(int, month);
    QFETCH(int, firstCell);
    QFETCH(int, lastCell);
    QFETCH(int, lastColumn);
    QFETCH(int, lastRow);
    const int first = firstWeekdayOf(qint16(year), qint16(month));
    const int days = core::monthLength(qint16(year), qint16(month));
    QCOMPARE(cellOfDay(1, first), firstCell);
    QCOMPARE(cellOfDay(days, first), lastCell);
    QCOMPARE(dayOfCell(firstCell, first), 1);
    QCOMPARE(dayOfCell(lastCell, first), days);
    QCOMPARE(weekdayOfCell(firstCell), first);
    // Cells 7 and 35 end a week row and cell 36 starts the next, whatever the month.
    QCOMPARE(weekdayOfCell(7), 7);
    QCOMPARE(weekdayOfCell(35), 7);
    QCOMPARE(weekdayOfCell(36), 1);
    QCOMPARE(columnOfCell(firstCell), first - 1);
    QCOMPARE(rowOfCell(firstCell), 0);
    QCOMPARE(columnOfCell(lastCell), lastColumn);
    QCOMPARE(rowOfCell(lastCell), lastRow);
    // The last grid cell sits in column 6 of row 5, the bottom-right corner of a six-row grid.
    QCOMPARE(columnOfCell(GridCells), 6);
    QCOMPARE(rowOfCell(GridCells), 5);
}

REGISTER_SUITE(TestCalendar);

#include "test_calendar.moc"
