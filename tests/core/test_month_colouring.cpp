/*
 * Checks colourMonth, which turns a year and month under a chosen rule set into one colour per
 * day, plus the month length, first weekday and any second-Monday holiday. checkRedDays builds the
 * expected letters from a list of red days, giving the rest Saturday colour or plain, and compares
 * them with coloursOf in one string so a failure prints the whole month. The rows cover
 * substitutes, days between holidays, Saturday holidays and equinoxes at a month's end.
 */
#include "core/calendar.h"
#include "core/month_colouring.h"
#include "tests/support/suites.h"

#include <QTest>

using namespace core;

class TestMonthColouring : public QObject {
    Q_OBJECT
private slots:
    void redDays_data();
    void redDays();
    void lawRedDays_data();
    void lawRedDays();
    void secondMonday_data();
    void secondMonday();
};

// Every day not listed red must show its weekday colour: Saturday or plain.
void TestMonthColouring::redDays_data() {
    QTest::addColumn<int>("year");
    QTest::addColumn<int>("month");
    QTest::addColumn<QList<int>>("red");
    // Sundays are listed too: 3, 10, 17, 24 and 31 here, with holidays on the 1st and 15th.
    QTest::newRow("January 1999, 15th a holiday")
        << 1999 << 1 << QList<int>{1, 3, 10, 15, 17, 24, 31};
    QTest::newRow("January 2000, Saturday New Year, second Monday 10th")
        << 2000 << 1 << QList<int>{1, 2, 9, 10, 16, 23, 30};
    QTest::newRow("October 1999, 10th a Sunday holiday")
        << 1999 << 10 << QList<int>{3, 10, 11, 17, 24, 31};
    QTest::newRow("October 2000, second Monday 9th")
        << 2000 << 10 << QList<int>{1, 8, 9, 15, 22, 29};
    // 1 January 2006 is a Sunday, yet the 2nd stays plain under Rules2000; the law row for January
    // 2023 turns the 2nd red.
    QTest::newRow("January 2006, no substitute for New Year")
        << 2006 << 1 << QList<int>{1, 8, 9, 15, 22, 29};
    QTest::newRow("November 2008, substitute 24th")
        << 2008 << 11 << QList<int>{2, 3, 9, 16, 23, 24, 30};
    QTest::newRow("May 2026, Sunday 3rd") << 2026 << 5 << QList<int>{3, 4, 5, 10, 17, 24, 31};
    // The Tuesday between the holidays on the 3rd and 5th turns red, although Holiday() gives 4
    // May -1.
    QTest::newRow("May 2027, Tuesday 4th between")
        << 2027 << 5 << QList<int>{2, 3, 4, 5, 9, 16, 23, 30};
    QTest::newRow("May 2024, Saturday 4th, Sunday 5th")
        << 2024 << 5 << QList<int>{3, 4, 5, 6, 12, 19, 26};
    // Sunday 4 May is red only as a Sunday, so no substitute follows; Monday the 5th is red as a
    // holiday.
    QTest::newRow("May 2025, Sunday 4th no holiday")
        << 2025 << 5 << QList<int>{3, 4, 5, 11, 18, 25};
    QTest::newRow("November 2001, Saturday holiday red")
        << 2001 << 11 << QList<int>{3, 4, 11, 18, 23, 25};
    QTest::newRow("October 2002, second Monday 14th")
        << 2002 << 10 << QList<int>{6, 13, 14, 20, 27};
    // 15 and 22 September 2024 are Sunday holidays, the 22nd being that year's autumnal equinox,
    // so Mondays 16 and 23 turn red.
    QTest::newRow("September 2024, two substitutes")
        << 2024 << 9 << QList<int>{1, 8, 15, 16, 22, 23, 29};
    QTest::newRow("September 2796, holiday after a Sunday holiday")
        << 2796 << 9 << QList<int>{1, 8, 15, 16, 22, 29};
    // The equinox is Sunday the 30th, the last day, so nothing after it shows here; the 15th is a
    // Saturday holiday.
    QTest::newRow("September 992, Sunday equinox on the last day")
        << 992 << 9 << QList<int>{2, 9, 15, 16, 23, 30};
    // A substitute landing on day 32 would fail the check of slots past the month end.
    QTest::newRow("March 576, Sunday equinox on the 31st")
        << 576 << 3 << QList<int>{3, 10, 17, 24, 31};
}

// One letter a day: R red, S Saturday colour, - plain; a mismatch shows the whole month.
static QString coloursOf(const MonthColouring& m) {
    QString letters;
    for (int day = 1; day <= m.daysInMonth; ++day) {
        const DayColour c = m.days[size_t(day)];
        letters += c == DayColour::Red ? u'R' : c == DayColour::Saturday ? u'S' : u'-';
    }
    return letters;
}

// Red where listed, else the weekday colour.
static void checkRedDays(HolidayRules rules, int year, int month, const QList<int>& red) {
    const MonthColouring m = colourMonth(qint16(year), qint16(month), rules);
    QCOMPARE(m.daysInMonth, core::monthLength(qint16(year), qint16(month)));
    QCOMPARE(m.firstWeekday, firstWeekdayOf(qint16(year), qint16(month)));
    QString expected;
    for (int day = 1; day <= m.daysInMonth; ++day) {
        // weekdayOf gives 7 for Saturday; every other unlisted day, a Sunday included, is expected
        // plain, so each row must list its Sundays.
        const bool saturday = weekdayOf(qint16(year), qint16(month), qint16(day)) == 7;
        expected += red.contains(day) ? u'R' : saturday ? u'S' : u'-';
    }
    QCOMPARE(coloursOf(m), expected);
    // Slots after the last day must stay Plain, so nothing colours days past the month end.
    for (size_t day = size_t(m.daysInMonth) + 1; day < m.days.size(); ++day)
        QCOMPARE(m.days[day], DayColour::Plain);
}

void TestMonthColouring::redDays() {
    QFETCH(int, year);
    QFETCH(int, month);
    QFETCH(QList<int>, red);
    checkRedDays(HolidayRules::Rules2000, year, month, red);
}

void TestMonthColouring::lawRedDays_data() {
    QTest::addColumn<int>("year");
    QTest::addColumn<int>("month");
    QTest::addColumn<QList<int>>("red");
    // Under the law the 6th turns red as a substitute, which Rules2000 leaves plain.
    QTest::newRow("May 2026, substitute on the 6th")
        << 2026 << 5 << QList<int>{3, 4, 5, 6, 10, 17, 24, 31};
    // Under the law 15 September is plain, and the 21st, the third Monday, starts a red run
    // through the 23rd.
    QTest::newRow("September 2026, 15th plain, 21st to 23rd red")
        << 2026 << 9 << QList<int>{6, 13, 20, 21, 22, 23, 27};
    // Matches the empty law name for 23 December in namesOfADay.
    QTest::newRow("December 2026, 23rd plain") << 2026 << 12 << QList<int>{6, 13, 20, 27};
    QTest::newRow("January 2023, substitute for New Year")
        << 2023 << 1 << QList<int>{1, 2, 8, 9, 15, 22, 29};
    QTest::newRow("November 2024, Saturday holiday red")
        << 2024 << 11 << QList<int>{3, 4, 10, 17, 23, 24};
}

void TestMonthColouring::lawRedDays() {
    QFETCH(int, year);
    QFETCH(int, month);
    QFETCH(QList<int>, red);
    checkRedDays(HolidayRules::CurrentLaw, year, month, red);
}

void TestMonthColouring::secondMonday_data() {
    QTest::addColumn<int>("year");
    QTest::addColumn<int>("month");
    QTest::addColumn<int>("day");
    // 0 means the month holds no second-Monday holiday, as before 2000 or in May.
    QTest::newRow("January 1999, before the rule") << 1999 << 1 << 0;
    QTest::newRow("January 2000") << 2000 << 1 << 10;
    QTest::newRow("October 2000") << 2000 << 10 << 9;
    QTest::newRow("January 2023, New Year on a Sunday") << 2023 << 1 << 9;
    QTest::newRow("May 2026") << 2026 << 5 << 0;
}

// The day the rule made red is told apart, so a view with its own colours can keep it red.
void TestMonthColouring::secondMonday() {
    QFETCH(int, year);
    QFETCH(int, month);
    QFETCH(int, day);
    const MonthColouring m = colourMonth(qint16(year), qint16(month), HolidayRules::Rules2000);
    QCOMPARE(int(m.secondMonday), day);
}

REGISTER_SUITE(TestMonthColouring);

#include "test_month_colouring.moc"
