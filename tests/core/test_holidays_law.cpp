/*
 * Checks the CurrentLaw rules against a fixture listing every legal rest day, then pins the law's
 * equinox days and the names the two rule sets give. goldenListBothWays walks every month from
 * 1948 to 2030 through monthHolidays and compares each day's name and red flag with the list in
 * both directions. The remaining rows set Rules2000 and CurrentLaw side by side on dates where
 * they disagree.
 */
#include "core/calendar.h"
#include "core/holidays.h"
#include "tests/support/suites.h"

#include <QFile>
#include <QMap>
#include <QTest>

using namespace core;

class TestHolidaysLaw : public QObject {
    Q_OBJECT
private slots:
    void goldenListBothWays();
    void equinoxesByRange_data();
    void equinoxesByRange();
    void namesOfADay_data();
    void namesOfADay();
};

namespace {

// "yyyy-MM-dd name" per line, every rest day of the law from its start to 2030.
QMap<QString, QString> goldenList() {
    // VELDOR_FIXTURES expands to a string literal joined to the path; a file that cannot be opened
    // yields an empty map, which the size check then rejects.
    QFile file(QStringLiteral(VELDOR_FIXTURES "/holidays/holidays_1948_2030.txt"));
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text))
        return {};
    QMap<QString, QString> days;
    const QStringList lines = QString::fromUtf8(file.readAll()).split(u'\n', Qt::SkipEmptyParts);
    for (const QString& line : lines)
        days.insert(line.section(u' ', 0, 0), line.section(u' ', 1));
    return days;
}

} // namespace

// Every day of 1948..2030 month by month: a day the list names must carry that name and be red,
// any other day neither. Mismatches are listed together so one run shows them all.
void TestHolidaysLaw::goldenListBothWays() {
    const QMap<QString, QString> golden = goldenList();
    QVERIFY(golden.size() > 1000);
    QStringList mismatches;
    int found = 0;
    for (int year = 1948; year <= 2030; ++year) {
        for (int month = 1; month <= 12; ++month) {
            const MonthHolidays h =
                monthHolidays(HolidayRules::CurrentLaw, qint16(year), qint16(month));
            // names and red are indexed from 1 by day; a null name pointer means no holiday that
            // day.
            for (int day = 1; day <= h.daysInMonth; ++day) {
                const QString date = QStringLiteral("%1-%2-%3")
                                         .arg(year)
                                         .arg(month, 2, 10, QLatin1Char('0'))
                                         .arg(day, 2, 10, QLatin1Char('0'));
                const QString name =
                    h.names[size_t(day)] ? QString::fromUtf16(h.names[size_t(day)]) : QString();
                const QString expected = golden.value(date);
                found += name.isEmpty() ? 0 : 1;
                // Red must match a listed name exactly, so an ordinary Sunday must not be red in
                // MonthHolidays.
                if (name != expected || h.red[size_t(day)] != !expected.isEmpty())
                    mismatches.append(date + u' ' + name + u'/' + expected);
            }
        }
    }
    QCOMPARE(mismatches, QStringList());
    // With no mismatches, equal counts mean every list entry landed on a real date inside the
    // walked years.
    QCOMPARE(found, golden.size());
}

void TestHolidaysLaw::equinoxesByRange_data() {
    QTest::addColumn<int>("year");
    QTest::addColumn<int>("vernal");
    QTest::addColumn<int>("autumnal");
    // Years outside the tabled ranges take the nearest range's constants: 1899 uses 1900-1979,
    // 2151 uses 2100-2150.
    QTest::newRow("1899, nearest range 1900-1979") << 1899 << 22 << 24;
    QTest::newRow("1960, own constants") << 1960 << 20 << 23;
    QTest::newRow("1979") << 1979 << 21 << 24;
    QTest::newRow("1980") << 1980 << 20 << 23;
    QTest::newRow("2099") << 2099 << 20 << 23;
    // The law gives 20 and 23 here, where the fixed-table vernalEquinoxDay and autumnalEquinoxDay
    // give 19 and 22.
    QTest::newRow("2100, own constants") << 2100 << 20 << 23;
    QTest::newRow("2150") << 2150 << 21 << 23;
    QTest::newRow("2151, nearest range 2100-2150") << 2151 << 21 << 23;
}

void TestHolidaysLaw::equinoxesByRange() {
    QFETCH(int, year);
    QFETCH(int, vernal);
    QFETCH(int, autumnal);
    QCOMPARE(lawVernalEquinoxDay(year), vernal);
    QCOMPARE(lawAutumnalEquinoxDay(year), autumnal);
}

// One date under both rule sets, in the schedule list's form.
void TestHolidaysLaw::namesOfADay_data() {
    QTest::addColumn<int>("year");
    QTest::addColumn<int>("month");
    QTest::addColumn<int>("day");
    QTest::addColumn<QString>("table");
    QTest::addColumn<QString>("law");
    const QString none;
    // The two rule sets name New Year differently, so the same date yields different text.
    QTest::newRow("New Year") << 2026 << 1 << 1 << QStringLiteral("(元旦)")
                              << QStringLiteral("(元日)");
    QTest::newRow("23 February 2026") << 2026 << 2 << 23 << none << QStringLiteral("(天皇誕生日)");
    QTest::newRow("6 May 2026") << 2026 << 5 << 6 << none << QStringLiteral("(振替休日)");
    QTest::newRow("15 September 2026") << 2026 << 9 << 15 << QStringLiteral("(敬老の日)") << none;
    QTest::newRow("22 September 2026") << 2026 << 9 << 22 << none << QStringLiteral("(国民の休日)");
    QTest::newRow("23 December 2026") << 2026 << 12 << 23 << QStringLiteral("(天皇誕生日)") << none;
    QTest::newRow("2100, third Monday of September")
        << 2100 << 9 << 20 << none << QStringLiteral("(敬老の日)");
    // Rules2000 takes no account of the year and names 20 July even in 1948; the law names nothing
    // there.
    QTest::newRow("July 1948, before the law")
        << 1948 << 7 << 20 << QStringLiteral("(海の日)") << none;
    // Invalid dates give an empty name under both rule sets.
    QTest::newRow("month 13") << 2026 << 13 << 1 << none << none;
    QTest::newRow("31 April") << 2026 << 4 << 31 << none << none;
}

void TestHolidaysLaw::namesOfADay() {
    QFETCH(int, year);
    QFETCH(int, month);
    QFETCH(int, day);
    QFETCH(QString, table);
    QFETCH(QString, law);
    QCOMPARE(holidayNameSchedule(HolidayRules::Rules2000, year, month, day), table);
    QCOMPARE(holidayNameSchedule(HolidayRules::CurrentLaw, year, month, day), law);
}

REGISTER_SUITE(TestHolidaysLaw);

#include "test_holidays_law.moc"
