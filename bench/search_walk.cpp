// The all-drives picture search as "更新" runs it (progress window, pending events let
// through at its throttled progress reports, the list written), over one drive that holds
// the given tree. Prints the time of the search alone: the program is running already when
// the user starts it.
#include "platform/core/drives.h"
#include "tests/support/scripted_dialogs.h"
#include "views/widgets/search_progress.h"

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QTemporaryDir>
#include <QTextStream>

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    if (argc != 2)
        return 2;
    QTemporaryDir listDir;
    QDir::setCurrent(listDir.path());
    const platform::DriveTable drives(
        {{'A', QString::fromLocal8Bit(argv[1]) + u'/', platform::DriveType::Fixed}});
    platform::ScriptedDialogs dialogs;

    QElapsedTimer timer;
    timer.start();
    const pictures::ListBuild built =
        views::buildListWithProgress(drives, QDate(2026, 12, 11), 5000, dialogs);
    const qint64 micros = timer.nsecsElapsed() / 1000;

    QTextStream(stdout) << "found " << built.count << "\nsearch_us " << micros << Qt::endl;
    return built.written && dialogs.asked.isEmpty() ? 0 : 1;
}
