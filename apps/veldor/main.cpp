#include "apps/veldor/veldor_program.h"

#include <QApplication>

int main(int argc, char* argv[]) {
    // Staying on top, moving the window and setting the pointer need X11 (XWayland under
    // Wayland); a Wayland client may do none of them.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) {
        qputenv("QT_QPA_PLATFORM", "xcb");
    }
    QApplication app(argc, argv);
    VeldorProgram program;
    if (!program.start())
        return 0;
    return QApplication::exec();
}
