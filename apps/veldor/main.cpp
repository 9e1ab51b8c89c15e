#include "apps/veldor/veldor_program.h"
#include "platform/core/info_switch.h"
#include "platform/widgets/app_icon.h"

#include <QApplication>

int main(int argc, char* argv[]) {
    if (platform::answerInfoSwitch(argc, argv, platform::veldorUsage))
        return 0;
    // Staying on top, moving the window and setting the pointer need X11 (XWayland under
    // Wayland); a Wayland client may do none of them.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) {
        qputenv("QT_QPA_PLATFORM", "xcb");
    }
    QApplication app(argc, argv);
    platform::setProgramIcon(QStringLiteral("veldor"));
    VeldorProgram program;
    if (!program.start())
        return 0;
    return QApplication::exec();
}
