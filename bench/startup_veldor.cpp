// The calendar program's real start-up, quit at the main window's first paint.
#include "apps/veldor/veldor_program.h"
#include "bench/first_paint.h"
#include "mainwin/widgets/main_window.h"

#include <QApplication>

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    VeldorProgram program;
    quitOnFirstPaint(*program.start());
    return QApplication::exec();
}
