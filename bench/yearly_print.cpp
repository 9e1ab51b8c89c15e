// The yearly calendar's "印刷" for 2026 on a machine without a printer: timed inside the
// program from the click to the PDF file in the current directory. Prints the time and the
// file's size.
#include "core/veldor1.h"
#include "platform/clock.h"
#include "platform/fonts.h"
#include "platform/printer.h"
#include "platform/random.h"
#include "platform/screen.h"
#include "platform/scripted_dialogs.h"
#include "platform/services.h"
#include "platform/window_registry.h"
#include "views/form12.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QTextStream>

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    platform::installFontSubstitutions();
    platform::SystemClock clock;
    platform::ScriptedDialogs dialogs; // OK to the question and to the note where the file is
    platform::StdRandom random;
    platform::QtScreen screen;
    platform::QtPrinter printer(dialogs);
    platform::Services services{clock, dialogs, random, screen, printer};
    core::Veldor1 state;
    state.ViewYear = 2026;
    platform::WindowRegistry windows;
    windows.define<views::Form12>([&] { return new views::Form12(state, services, windows); });
    views::Form12* yearly = windows.load<views::Form12>();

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
