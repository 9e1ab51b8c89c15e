#include "tests/support/harness.h"
#include "views/widgets/picture_host.h"
#include "views/widgets/settings_dialog.h"

#include <QApplication>
#include <QDir>
#include <QImage>
#include <QLinearGradient>
#include <QPainter>
#include <QTextStream>

namespace {

// The main window as the dialog sees it; nothing to show in a screen shot.
struct StillHost final : views::PictureHost {
    void ShowModePicture() override {}
    void FitWindowToPicture() override {}
    void PickDailyPicture() override {}
    std::array<bool, 13> settingsChecks() const override { return {}; }
};

void makePicture(const QString& path, QColor top, QColor bottom) {
    QImage image(480, 640, QImage::Format_RGB32);
    QPainter painter(&image);
    QLinearGradient gradient(0, 0, 0, image.height());
    gradient.setColorAt(0, top);
    gradient.setColorAt(1, bottom);
    painter.fillRect(image.rect(), gradient);
    painter.setBrush(Qt::white);
    painter.drawEllipse(QPoint(320, 180), 60, 60);
    painter.end();
    image.save(path);
}

} // namespace

// The picture settings dialog in the seasonal mode, opened on a folder with three pictures
// and two sub-folders, with spring selected and one picture clicked.
void renderForm2(const QString& outDir) {
    testing::Harness h;
    StillHost host;
    makePicture(h.path(QStringLiteral("sakura.JPG")), QColor(255, 200, 220), QColor(90, 160, 90));
    makePicture(h.path(QStringLiteral("umi.bmp")), QColor(120, 190, 255), QColor(0, 60, 140));
    makePicture(h.path(QStringLiteral("yuuhi.jpg")), QColor(255, 150, 40), QColor(60, 20, 80));
    QDir(h.current.path()).mkdir(QStringLiteral("2025"));
    QDir(h.current.path()).mkdir(QStringLiteral("旅行"));
    h.state.ImageMode = 2;
    h.state.ImagePaths[13] = h.path(QStringLiteral("sakura.JPG"));
    const platform::DriveTable drives({{'A', QStringLiteral("/"), platform::DriveType::Fixed}});
    h.windows->define<views::Form2>(
        [&] { return new views::Form2(h.state, h.services, *h.windows, host, drives); });
    views::Form2* w = h.windows->show<views::Form2>();
    w->List1->setCurrentRow(12);
    w->File1->setCurrentRow(2);
    QApplication::processEvents();
    const QString file = QDir(outDir).filePath(QStringLiteral("form2_seasons.png"));
    w->grab().save(file);
    QTextStream(stdout) << file << Qt::endl;
}
