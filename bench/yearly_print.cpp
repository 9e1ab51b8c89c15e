// The yearly calendar's "印刷" for 2026 on a machine without a printer: timed inside the
// program from the click to the PDF file in the current directory. The window is shown and
// left alone for a moment first, as a user looks at it before clicking. Prints the time and
// the file's size.
#include "bench/answered_services.h"
#include "core/veldor1.h"
#include "platform/widgets/fonts.h"
#include "platform/widgets/window_registry.h"
#include "views/widgets/yearly_calendar.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QFileInfo>
#include <QTextStream>
#include <QTimer>

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    platform::installFontSubstitutions();
    platform::SystemServices answered = answeredServices();
    platform::Services& services = answered.services();
    core::Veldor1 state;
    state.ViewYear = 2026;
    platform::WindowRegistry windows;
    windows.define<views::Form12>([&] { return new views::Form12(state, services, windows); });
    views::Form12* yearly = windows.show<views::Form12>();
    QEventLoop looking;
    QTimer::singleShot(300, &looking, &QEventLoop::quit);
    looking.exec();

    QElapsedTimer timer;
    timer.start();
    yearly->SSCommand3->click();
    const qint64 us = timer.nsecsElapsed() / 1000;
    const QFileInfo pdf(QStringLiteral("年間カレンダー.pdf"));
    if (!pdf.exists())
        return 1;
    QTextStream(stdout) << "pdf_us " << us << "\npdf_bytes " << pdf.size() << '\n';
    return 0;
}
