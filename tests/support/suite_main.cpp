/*
 * Runs the registered suites under a QApplication, for suites that need widgets.
 */
#include "tests/support/suites.h"

#include <QApplication>

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    return testing::runSuites(argc, argv);
}
