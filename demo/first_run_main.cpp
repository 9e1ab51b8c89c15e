#include "demo/first_run.h"

#include <QCoreApplication>
#include <QDate>

#include <cstdio>

// veldor-first-run DATA PICTURES DEMO: makes the data folder DATA for a first start, filled
// from the pictures folder PICTURES or else with the demo pictures in DEMO. Fails, touching
// nothing, when DATA exists.
int main(int argc, char* argv[]) {
    QCoreApplication app(argc, argv);
    const QStringList arguments = QCoreApplication::arguments();
    if (arguments.size() != 4) {
        std::fputs("usage: veldor-first-run DATA PICTURES DEMO\n", stderr);
        return 2;
    }
    const platform::WriteResult made =
        demo::makeDataFolder(arguments[1], arguments[2], arguments[3], QDate::currentDate());
    if (!made.ok) {
        std::fprintf(stderr, "veldor-first-run: %s\n", made.error.toLocal8Bit().constData());
        return 1;
    }
    return 0;
}
