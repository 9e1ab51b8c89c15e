#include "tests/support/suites.h"

#include <QApplication>
#include <QTest>

std::vector<SuiteFactory>& suites() {
    static std::vector<SuiteFactory> all;
    return all;
}

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    int failures = 0;
    for (const SuiteFactory& make : suites()) {
        const std::unique_ptr<QObject> suite = make();
        failures += QTest::qExec(suite.get(), argc, argv);
    }
    return failures == 0 ? 0 : 1;
}
