#include "demo/demo_folder.h"

#include <QCoreApplication>
#include <QDate>
#include <QDir>

#include <cstdio>

// veldor_demo FOLDER: makes FOLDER, if need be, and fills in what the demo still lacks there.
int main(int argc, char* argv[]) {
    QCoreApplication app(argc, argv);
    const QStringList arguments = QCoreApplication::arguments();
    if (arguments.size() != 2) {
        std::fputs("usage: veldor_demo FOLDER\n", stderr);
        return 2;
    }
    const QString folder = arguments[1];
    if (!QDir().mkpath(folder) || !QDir::setCurrent(folder)) {
        std::fprintf(stderr, "veldor_demo: cannot enter %s\n", qPrintable(folder));
        return 1;
    }
    const platform::WriteResult made = demo::makeDemoFolder(QDate::currentDate());
    if (!made.ok) {
        std::fprintf(stderr, "veldor_demo: %s\n", made.error.toLocal8Bit().constData());
        return 1;
    }
    return 0;
}
