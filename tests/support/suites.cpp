/*
 * Runs the registered suites. suiteInfos describes each suite for planRun; runSuites prints the
 * plan's listing and then either prints its error or runs each planned suite in turn through
 * QTest::qExec, with a fresh object and its own argv. Plan indexes are positions in suites(), so
 * the registry must not change between planning and running.
 */
#include "tests/support/suites.h"
#include "tests/support/suite_plan.h"

#include <QTest>

#include <cstdio>

namespace testing {

namespace {

QList<SuiteInfo> suiteInfos() {
    QList<SuiteInfo> infos;
    for (const Suite& suite : suites())
        infos.push_back({QString::fromLatin1(suite.name.data(), qsizetype(suite.name.size())),
                         QString::fromLatin1(suite.metaObject->className()),
                         testFunctionsOf(*suite.metaObject)});
    return infos;
}

int runSuite(const Suite& suite, const char* program, const QStringList& arguments) {
    // The program name comes first, like main's argv. `bytes` owns the strings that argv points
    // into and lives until qExec returns.
    QList<QByteArray> bytes{program};
    for (const QString& argument : arguments)
        bytes << argument.toLocal8Bit();
    std::vector<char*> argv;
    for (QByteArray& b : bytes)
        argv.push_back(b.data());
    // A new test object for each run, destroyed once qExec returns.
    const std::unique_ptr<QObject> test = suite.make();
    return QTest::qExec(test.get(), int(argv.size()), argv.data());
}

} // namespace

std::vector<Suite>& suites() {
    // A function-local static, so registrations made by static objects in any file find it already
    // constructed.
    static std::vector<Suite> all;
    return all;
}

int runSuites(int argc, char** argv) {
    QStringList arguments;
    for (int i = 1; i < argc; ++i)
        arguments << QString::fromLocal8Bit(argv[i]);
    const RunPlan plan = planRun(suiteInfos(), arguments);
    // Flushed so that the listing appears before anything Qt Test writes.
    std::fputs(qPrintable(plan.listing), stdout);
    std::fflush(stdout);
    if (!plan.error.isEmpty()) {
        std::fputs(qPrintable(plan.error), stderr);
        return 1;
    }
    int failures = 0;
    for (const SuiteRun& run : plan.runs)
        failures += runSuite(suites()[size_t(run.suite)], argv[0], run.arguments);
    // Any failing suite makes the exit status 1.
    return failures == 0 ? 0 : 1;
}

} // namespace testing
