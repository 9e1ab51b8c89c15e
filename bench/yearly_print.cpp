// The yearly calendar's "印刷" for 2026 on a machine without a printer: timed inside the
// program from the click to the PDF file in the current directory. The window is shown and
// left alone for a moment first, as a user looks at it before clicking. Prints the time and
// the file's size, and the time from showing the window to its first painting done.
// With "almanac", the almanac is shown as a user who chose it has it; the mouse then rests on
// 22 December before the click, and the time of that one tooltip is printed too.
#include "bench/answered_services.h"
#include "core/veldor1.h"
#include "platform/core/twips.h"
#include "platform/widgets/fonts.h"
#include "platform/widgets/window_registry.h"
#include "views/widgets/yearly_calendar.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QFileInfo>
#include <QHelpEvent>
#include <QTextStream>
#include <QTimer>

namespace {

qint64 microseconds(const QElapsedTimer& timer) {
    return timer.nsecsElapsed() / 1000;
}

// The mouse resting on 22 December 2026, which the window answers with its tooltip.
void restOnADay(views::Form12& yearly) {
    const QPoint at = platform::pixelPoint(6800 + 2 * 270 + 135, 4200 + 500 + 3 * 220 + 110);
    QHelpEvent rest(QEvent::ToolTip, at, yearly.mapToGlobal(at));
    QApplication::sendEvent(&yearly, &rest);
}

} // namespace

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    const bool almanac = argc > 1 && QByteArray(argv[1]) == "almanac";
    platform::installFontSubstitutions();
    platform::SystemServices answered = answeredServices();
    platform::Services& services = answered.services();
    core::Veldor1 state;
    state.ViewYear = 2026;
    state.Choices.setAlmanacShown(almanac);
    platform::WindowRegistry windows;
    windows.define<views::Form12>([&] { return new views::Form12(state, services, windows); });
    QElapsedTimer timer;
    timer.start();
    views::Form12* yearly = windows.show<views::Form12>();
    yearly->repaint();
    const qint64 shown = microseconds(timer);
    QEventLoop looking;
    QTimer::singleShot(300, &looking, &QEventLoop::quit);
    looking.exec();
    QTextStream out(stdout);
    if (almanac) {
        timer.start();
        restOnADay(*yearly);
        out << "tip_us " << microseconds(timer) << '\n';
        timer.start();
        restOnADay(*yearly);
        out << "next_tip_us " << microseconds(timer) << '\n';
    }

    timer.start();
    yearly->SSCommand3->click();
    const qint64 printed = microseconds(timer);
    const QFileInfo pdf(QStringLiteral("年間カレンダー.pdf"));
    if (!pdf.exists())
        return 1;
    out << "show_us " << shown << "\npdf_us " << printed << "\npdf_bytes " << pdf.size() << '\n';
    return 0;
}
