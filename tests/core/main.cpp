/*
 * Runs the nine listed test groups in turn under one QCoreApplication, passing each the same
 * command line. It returns the sum of their failure counts as the exit status, so zero means every
 * group passed.
 */
#include <QCoreApplication>

int runCalendarTests(int argc, char** argv);
int runHolidayTests(int argc, char** argv);
int runHolidayLawTests(int argc, char** argv);
int runHolidayChoiceTests(int argc, char** argv);
int runAlmanacChoiceTests(int argc, char** argv);
int runMonthColouringTests(int argc, char** argv);
int runSettingsFileTests(int argc, char** argv);
int runDiaryFileTests(int argc, char** argv);
int runDataFileTests(int argc, char** argv);

// One executable for the library; each group is its own test class.
int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    // Failures are added up rather than stopping at the first, so every group runs.
    int failures = 0;
    failures += runCalendarTests(argc, argv);
    failures += runHolidayTests(argc, argv);
    failures += runHolidayLawTests(argc, argv);
    failures += runHolidayChoiceTests(argc, argv);
    failures += runAlmanacChoiceTests(argc, argv);
    failures += runMonthColouringTests(argc, argv);
    failures += runSettingsFileTests(argc, argv);
    failures += runDiaryFileTests(argc, argv);
    failures += runDataFileTests(argc, argv);
    return failures;
}
