#pragma once

#include <QList>
#include <QMetaObject>
#include <QString>
#include <QStringList>

namespace testing {

// What the runner knows of a test class: the name it runs by (the subject of its file
// test_<name>.cpp), its class name and its test functions.
struct SuiteInfo {
    QString name;
    QString className;
    QStringList functions;
};

// One test class to run, with the arguments Qt Test is given for it.
struct SuiteRun {
    qsizetype suite = 0;
    QStringList arguments;
};

// What a test executable does with its command line: print `listing`, then run `runs`; or
// print `error` and fail.
struct RunPlan {
    QString listing;
    QList<SuiteRun> runs;
    QString error;
};

// The slots Qt Test runs as test functions: private, without arguments or result, and neither
// a data function nor one of the four it calls around the tests.
QStringList testFunctionsOf(const QMetaObject& meta);

// Reads a command line without the program's name. Names of suites (or their classes) pick the
// suites; test functions run in the picked suites that have them; Qt Test's options go to every
// suite run, an output file taking the suite's name when more than one runs.
RunPlan planRun(const QList<SuiteInfo>& suites, const QStringList& arguments);

} // namespace testing
