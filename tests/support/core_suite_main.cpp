#include "tests/support/suites.h"

#include <QCoreApplication>

// Suites of a library without widgets run without a display.
int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    return testing::runSuites(argc, argv);
}
