/*
 * Data-driven checks of the almanac text the views build for a day: the tooltip from
 * views::dayTipText, the yes-or-no test views::shownAlmanac and the diary caption from
 * views::diaryCaption. Each test fills a fresh CalendarChoices through choose, which sets whether
 * the almanac is shown and which holiday rules apply, then compares the function's string with the
 * row's expected value.
 */
#include "views/core/almanac_shown.h"

#include "tests/support/suites.h"

#include <QTest>

using core::CalendarChoices;
using core::HolidayRules;

namespace {

// Defaults to Rules2000, so rows that do not ask for the current law read holidays from the fixed
// table.
void choose(CalendarChoices& choices, bool shown, HolidayRules rules = HolidayRules::Rules2000) {
    choices.setAlmanacShown(shown);
    choices.setHolidays(rules);
}

} // namespace

class TestAlmanacShown : public QObject {
    Q_OBJECT
private slots:
    // A day's tooltip: the holiday under the rules in force, then the almanac. 23 December 2026
    // is a holiday of the fixed table only.
    void dayTip_data() {
        QTest::addColumn<bool>("shown");
        QTest::addColumn<bool>("currentLaw");
        QTest::addColumn<QDate>("date");
        QTest::addColumn<QString>("tip");
        QTest::newRow("holiday") << true << false << QDate(2026, 12, 23)
                                 << QStringLiteral("天皇誕生日\n旧暦 11月15日\n六曜 先勝");
        // The same date under CurrentLaw loses its holiday line, leaving only the lunar date and
        // the 六曜 line.
        QTest::newRow("no holiday under the law")
            << true << true << QDate(2026, 12, 23) << QStringLiteral("旧暦 11月15日\n六曜 先勝");
        QTest::newRow("solar term") << true << false << QDate(2026, 12, 7)
                                    << QStringLiteral("旧暦 10月29日\n六曜 友引\n節気 大雪 11:52");
        // Current law still gives 20 March 2026 a holiday, and a solar-term day adds a fourth line
        // with the term's name and time.
        QTest::newRow("seasonal day and holiday")
            << true << true << QDate(2026, 3, 20)
            << QStringLiteral("春分の日\n旧暦 2月2日\n六曜 先負\n節気 春分 23:45");
        QTest::newRow("almanac not shown") << false << false << QDate(2026, 12, 23) << QString();
        // With the almanac shown, dates outside its range still give an empty tip, just as when it
        // is hidden.
        QTest::newRow("before the almanac's years")
            << true << false << QDate(1899, 12, 31) << QString();
        QTest::newRow("after them") << true << false << QDate(2101, 1, 1) << QString();
    }
    void dayTip() {
        QFETCH(bool, shown);
        QFETCH(bool, currentLaw);
        QFETCH(QDate, date);
        CalendarChoices choices;
        choose(choices, shown, currentLaw ? HolidayRules::CurrentLaw : HolidayRules::Rules2000);
        QTEST(views::dayTipText(choices, date.year(), date.month(), date.day()), "tip");
    }

    // Days no month holds have no almanac, whatever a frozen grid hands over.
    void noSuchDay_data() {
        QTest::addColumn<int>("month");
        QTest::addColumn<int>("day");
        QTest::newRow("day 0") << 12 << 0;
        QTest::newRow("a day before the month") << 12 << -3;
        QTest::newRow("31 November") << 11 << 31;
        QTest::newRow("month 0") << 0 << 1;
        QTest::newRow("month 13") << 13 << 1;
    }
    void noSuchDay() {
        QFETCH(int, month);
        QFETCH(int, day);
        CalendarChoices choices;
        choose(choices, true);
        // Both calls must refuse the impossible day: shownAlmanac returns false and the caption
        // falls back to the bare 日記 with no lunar date.
        QVERIFY(!views::shownAlmanac(choices, 2026, month, day));
        QCOMPARE(views::diaryCaption(choices, 2026, month, day), QStringLiteral("日記"));
    }

    void diaryCaption_data() {
        QTest::addColumn<bool>("shown");
        QTest::addColumn<QDate>("date");
        QTest::addColumn<QString>("caption");
        QTest::newRow("shown") << true << QDate(2026, 12, 1)
                               << QStringLiteral("日記　旧暦 10月23日 友引");
        QTest::newRow("new moon") << true << QDate(2026, 12, 9)
                                  << QStringLiteral("日記　旧暦 11月1日 大安");
        // A leap lunar month is written with 閏 before its number.
        QTest::newRow("leap month")
            << true << QDate(2033, 12, 22) << QStringLiteral("日記　旧暦 閏11月1日 大安");
        QTest::newRow("not shown") << false << QDate(2026, 12, 1) << QStringLiteral("日記");
    }
    void diaryCaption() {
        QFETCH(bool, shown);
        QFETCH(QDate, date);
        CalendarChoices choices;
        choose(choices, shown);
        QTEST(views::diaryCaption(choices, date.year(), date.month(), date.day()), "caption");
    }
};

REGISTER_SUITE(TestAlmanacShown);

#include "test_almanac_shown.moc"
