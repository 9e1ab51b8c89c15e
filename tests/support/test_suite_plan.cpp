/*
 * Tests planRun against three made-up suites. It checks the runs and arguments a command line
 * yields, the command lines that fail with an error and no runs, the -suites and -functions
 * listings, and how -help puts the runner's usage first. Two of the suites share monthLength, so
 * that a function chosen across suites can be checked.
 */
#include "tests/support/suite_plan.h"
#include "tests/support/suites.h"

#include <QTest>

using testing::planRun;
using testing::RunPlan;
using testing::SuiteInfo;
using namespace Qt::Literals::StringLiterals;

namespace {

// Three suites; two of them have a function of the same name.
const QList<SuiteInfo> Suites{
    {u"holidays"_s, u"TestHolidays"_s, {u"holidaysOfYear"_s, u"substituteDays"_s}},
    {u"calendar"_s, u"TestCalendar"_s, {u"monthLength"_s, u"weekdayOfFirst"_s}},
    {u"settings_file"_s, u"TestSettingsFile"_s, {u"roundTrip"_s, u"monthLength"_s}},
};

// A plan's runs as "suite: arguments", one a run.
QStringList runsOf(const RunPlan& plan) {
    // A run with no arguments shows as "name:" with nothing after it; otherwise its arguments
    // follow, separated by spaces.
    QStringList runs;
    for (const testing::SuiteRun& run : plan.runs)
        runs << (QStringList{Suites[run.suite].name + u':'} + run.arguments).join(u' ');
    return runs;
}

} // namespace

class TestSuitePlan : public QObject {
    Q_OBJECT
private slots:
    void runsWhatTheCommandLineNames_data() {
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<QStringList>("runs");
        QTest::newRow("nothing named: every suite, whole")
            << QStringList() << QStringList{u"holidays:"_s, u"calendar:"_s, u"settings_file:"_s};
        QTest::newRow("a suite by its name")
            << QStringList{u"settings_file"_s} << QStringList{u"settings_file:"_s};
        QTest::newRow("a suite by its class")
            << QStringList{u"TestCalendar"_s} << QStringList{u"calendar:"_s};
        // The second "calendar" is dropped, not moved to the end.
        QTest::newRow("two suites, in the order named, once each")
            << QStringList{u"calendar"_s, u"holidays"_s, u"calendar"_s}
            << QStringList{u"calendar:"_s, u"holidays:"_s};
        QTest::newRow("a function: only the suite that has it")
            << QStringList{u"substituteDays"_s} << QStringList{u"holidays: substituteDays"_s};
        // The suite is found through the bare names, but both arguments are passed on as written.
        QTest::newRow("a function with a data tag, or written with ()")
            << QStringList{u"substituteDays:2026"_s, u"holidaysOfYear()"_s}
            << QStringList{u"holidays: substituteDays:2026 holidaysOfYear()"_s};
        QTest::newRow("a function two suites have: both")
            << QStringList{u"monthLength"_s}
            << QStringList{u"calendar: monthLength"_s, u"settings_file: monthLength"_s};
        // Naming settings_file keeps calendar out, even though calendar has monthLength too.
        QTest::newRow("a suite and a function: that suite's")
            << QStringList{u"settings_file"_s, u"monthLength"_s}
            << QStringList{u"settings_file: monthLength"_s};
        // Runs follow the suites' order in the list, not the order the functions are named, so
        // holidays comes first.
        QTest::newRow("functions of two suites: each its own")
            << QStringList{u"roundTrip"_s, u"holidaysOfYear"_s}
            << QStringList{u"holidays: holidaysOfYear"_s, u"settings_file: roundTrip"_s};
        // 0 is the value of -maxwarnings, so it is not read as a function.
        QTest::newRow("options go to every suite, before the functions")
            << QStringList{u"monthLength"_s, u"-silent"_s, u"-maxwarnings"_s, u"0"_s}
            << QStringList{u"calendar: -silent -maxwarnings 0 monthLength"_s,
                           u"settings_file: -silent -maxwarnings 0 monthLength"_s};
        // holidays is the value of -o, so only calendar runs, and with one suite the file name
        // stays as given.
        QTest::newRow("an option's value is no suite or function")
            << QStringList{u"calendar"_s, u"-o"_s, u"holidays"_s}
            << QStringList{u"calendar: -o holidays"_s};
        QTest::newRow("one suite writes the file named")
            << QStringList{u"holidays"_s, u"-o"_s, u"out/results.xml,junitxml"_s}
            << QStringList{u"holidays: -o out/results.xml,junitxml"_s};
        // monthLength picks two suites, so each -o file takes the suite's name before ".xml",
        // while "-,txt" is standard output and stays shared.
        QTest::newRow("several suites: a file each, stdout shared")
            << QStringList{u"-o"_s, u"out.d/results.xml,junitxml"_s, u"-o"_s, u"-,txt"_s,
                           u"monthLength"_s}
            << QStringList{
                   u"calendar: -o out.d/results.calendar.xml,junitxml -o -,txt monthLength"_s,
                   u"settings_file: -o out.d/results.settings_file.xml,junitxml -o -,txt "
                   u"monthLength"_s};
        // A file with no ending takes the suite's name at its end.
        QTest::newRow("several suites: a file without ending or format")
            << QStringList{u"-o"_s, u"out.d/log"_s, u"holidays"_s, u"calendar"_s}
            << QStringList{u"holidays: -o out.d/log.holidays"_s,
                           u"calendar: -o out.d/log.calendar"_s};
        // With one suite, -functions goes to Qt Test instead of being answered by the runner.
        QTest::newRow("one suite's functions: Qt Test lists them")
            << QStringList{u"-functions"_s, u"calendar"_s}
            << QStringList{u"calendar: -functions"_s};
    }
    // A command line that runs suites gives neither a listing nor an error.
    void runsWhatTheCommandLineNames() {
        QFETCH(QStringList, arguments);
        QFETCH(QStringList, runs);
        const RunPlan plan = planRun(Suites, arguments);
        QCOMPARE(plan.error, QString());
        QCOMPARE(plan.listing, QString());
        QCOMPARE(runsOf(plan), runs);
    }

    // Nothing runs, and the executable fails, when a function is in none of the suites named.
    void unknownFunctionFails_data() {
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<QString>("error");
        // monthLength is known, yet noSuchTest alone fails the line, and the message names every
        // chosen suite.
        QTest::newRow("in no suite") << QStringList{u"noSuchTest"_s, u"monthLength"_s}
                                     << u"Unknown test function: 'noSuchTest' in holidays, "
                                        u"calendar, settings_file\n"_s;
        // roundTrip exists, but only in settings_file, which was not chosen.
        QTest::newRow("in another suite than the one named")
            << QStringList{u"calendar"_s, u"roundTrip"_s}
            << u"Unknown test function: 'roundTrip' in calendar\n"_s;
        // No suite named means all three suites, and -datatags is refused when several run.
        QTest::newRow("data tags of several suites")
            << QStringList{u"-datatags"_s}
            << u"-datatags lists the data tags of one suite: name it\n"_s;
    }
    void unknownFunctionFails() {
        QFETCH(QStringList, arguments);
        QFETCH(QString, error);
        const RunPlan plan = planRun(Suites, arguments);
        QCOMPARE(plan.error, error);
        QVERIFY(plan.runs.isEmpty());
    }

    void listsSuitesAndTheirFunctions_data() {
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<QString>("listing");
        QTest::newRow("suites") << QStringList{u"-suites"_s}
                                << u"holidays TestHolidays\ncalendar TestCalendar\n"
                                   u"settings_file TestSettingsFile\n"_s;
        // Only the named suites' functions are listed, so settings_file's do not appear.
        QTest::newRow("functions of the suites named")
            << QStringList{u"holidays"_s, u"calendar"_s, u"-functions"_s}
            << u"holidays holidaysOfYear\nholidays substituteDays\ncalendar monthLength\n"
               u"calendar weekdayOfFirst\n"_s;
    }
    void listsSuitesAndTheirFunctions() {
        QFETCH(QStringList, arguments);
        QFETCH(QString, listing);
        const RunPlan plan = planRun(Suites, arguments);
        QCOMPARE(plan.listing, listing);
        QVERIFY(plan.runs.isEmpty());
        QCOMPARE(plan.error, QString());
    }

    // Qt Test prints its options and ends the process in the first suite: the runner's own
    // come first.
    void helpShowsTheSuiteOptionsThenQtTests() {
        // With no suite named, only the first suite, holidays, is kept, and it is given -help.
        const RunPlan plan = planRun(Suites, {u"-help"_s});
        QVERIFY2(plan.listing.contains(u"-suites"_s), qPrintable(plan.listing));
        QCOMPARE(runsOf(plan), QStringList{u"holidays: -help"_s});
    }
};

// Registered as the suite "suite_plan", after this file's name.
REGISTER_SUITE(TestSuitePlan);
#include "test_suite_plan.moc"
