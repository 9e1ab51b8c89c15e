#include "demo/demo_folder.h"

#include <QCoreApplication>
#include <QDate>
#include <QDir>

#include <cstdio>

namespace {

int fail(const QString& why) {
    std::fprintf(stderr, "veldor_demo: %s\n", why.toLocal8Bit().constData());
    return 1;
}

} // namespace

// veldor_demo FOLDER: makes FOLDER, if need be, and fills in what the demo still lacks there.
// veldor_demo --pictures FOLDER: draws only the 21 pictures into FOLDER, for the package.
int main(int argc, char* argv[]) {
    QCoreApplication app(argc, argv);
    const QStringList arguments = QCoreApplication::arguments();
    if (arguments.size() == 3 && arguments[1] == QStringLiteral("--pictures")) {
        QStringList paths;
        const platform::WriteResult drawn = demo::drawDemoPictures(arguments[2], paths);
        return drawn.ok ? 0 : fail(drawn.error);
    }
    if (arguments.size() != 2) {
        std::fputs("usage: veldor_demo FOLDER | veldor_demo --pictures FOLDER\n", stderr);
        return 2;
    }
    const QString folder = arguments[1];
    if (!QDir().mkpath(folder) || !QDir::setCurrent(folder))
        return fail(QStringLiteral("cannot enter %1").arg(folder));
    const platform::WriteResult made = demo::makeDemoFolder(QDate::currentDate());
    return made.ok ? 0 : fail(made.error);
}
