#include "apps/tabslip/tabslip_program.h"
#include "platform/core/info_switch.h"
#include "platform/widgets/app_icon.h"

#include <QApplication>
#include <QStringList>

int main(int argc, char* argv[]) {
    if (platform::answerInfoSwitch(argc, argv, platform::tabslipUsage))
        return 0;
    // Finding other windows by title, staying on top and moving the window need X11
    // (XWayland under Wayland).
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) {
        qputenv("QT_QPA_PLATFORM", "xcb");
    }
    QApplication app(argc, argv);
    platform::setProgramIcon(QStringLiteral("tabslip"));
    TabslipProgram program;
    if (!program.start(QApplication::arguments().mid(1).join(u' ')))
        return 0;
    return QApplication::exec();
}
