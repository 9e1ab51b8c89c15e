/*
 * Runs the test suites of five windows one after another in a single process, sharing one
 * QApplication and the program's font substitutions, and exits with the sum of what the five
 * runners return.
 */
#include "platform/widgets/fonts.h"

#include <QApplication>

int runForm2Tests(int argc, char** argv);
int runForm3Tests(int argc, char** argv);
int runForm7Tests(int argc, char** argv);
int runForm12Tests(int argc, char** argv);
int runForm11Tests(int argc, char** argv);

// One executable for the library; each window is its own test class.
int main(int argc, char** argv) {
    QApplication app(argc, argv);
    platform::installFontSubstitutions();
    int failures = 0;
    failures += runForm2Tests(argc, argv);
    failures += runForm3Tests(argc, argv);
    failures += runForm7Tests(argc, argv);
    failures += runForm12Tests(argc, argv);
    failures += runForm11Tests(argc, argv);
    return failures;
}
