// The designer's "保存" of December 2026 with the benchmark's photograph in slot 12: timed
// inside the program from the click to the bitmap file written, both questions answered OK.
// Prints the time, the file's size and the peak resident memory of the whole process.
#include "bench/answered_services.h"
#include "bench/peak_memory.h"
#include "core/veldor1.h"
#include "designer/widgets/designer_registration.h"
#include "designer/widgets/designer_window.h"
#include "platform/core/drives.h"
#include "platform/widgets/fonts.h"
#include "platform/widgets/window_registry.h"
#include "views/widgets/picture_host.h"
#include "views/widgets/settings_dialog.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QListWidget>
#include <QTextStream>

namespace {

// The main window as the picture settings dialog sees it; the benchmark needs none.
struct NoMainWindow final : views::PictureHost {
    void ShowModePicture() override {}
    void FitWindowToPicture() override {}
    void PickDailyPicture() override {}
    std::array<bool, 13> settingsChecks() const override { return {}; }
};

} // namespace

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    if (argc != 2)
        return 2;
    platform::installFontSubstitutions();
    platform::SystemServices answered = answeredServices();
    platform::Services& services = answered.services();
    core::Veldor1 state;
    state.ViewYear = 2026;
    state.ViewMonth = 12;
    state.ImagePaths[12] = QFileInfo(QString::fromLocal8Bit(argv[1])).absoluteFilePath();
    NoMainWindow host;
    const platform::DriveTable drives;
    platform::WindowRegistry windows;
    windows.define<views::Form2>([&] {
        auto* form = new views::Form2(state, services, windows, host, drives);
        designer::openDesignerFrom(*form, windows);
        return form;
    });
    designer::defineDesignerWindows(windows, state, services);
    views::Form2* settings = windows.show<views::Form2>();
    settings->SSCommand5->click(); // 作成
    auto* designer = windows.find<designer::Form8>();
    settings->List1->setCurrentRow(11);
    designer->SSCommand1->click(); // 表示

    QElapsedTimer timer;
    timer.start();
    designer->SSCommand8->click(); // 保存
    const qint64 us = timer.nsecsElapsed() / 1000;
    const QFileInfo bitmap(QStringLiteral("VD202612.BMP"));
    if (!bitmap.exists())
        return 1;
    QTextStream(stdout) << "save_us " << us << "\nbmp_bytes " << bitmap.size() << "\nrss_kb "
                        << peakKiB() << '\n';
    return 0;
}
