#include "tests/support/suites.h"

#include <QTest>

std::vector<SuiteFactory>& suites() {
    static std::vector<SuiteFactory> all;
    return all;
}

int runSuites(int argc, char** argv) {
    int failures = 0;
    for (const SuiteFactory& make : suites()) {
        const std::unique_ptr<QObject> suite = make();
        failures += QTest::qExec(suite.get(), argc, argv);
    }
    return failures == 0 ? 0 : 1;
}
