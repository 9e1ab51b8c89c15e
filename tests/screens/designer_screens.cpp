#include "designer/widgets/save_canvas_window.h"
#include "tests/designer/designer_world.h"

#include <QApplication>
#include <QDir>
#include <QLinearGradient>
#include <QPainter>
#include <QTextStream>

namespace {

// A winter scene: a pale sky over a dark hill, 640 x 400 pixels unless told.
QString winterPicture(const testing::Harness& h, QSize size = {640, 400}) {
    QImage image(size, QImage::Format_RGB32);
    QPainter painter(&image);
    painter.scale(size.width() / 640.0, size.height() / 400.0);
    QLinearGradient sky(0, 0, 0, image.height());
    sky.setColorAt(0, QColor(150, 190, 240));
    sky.setColorAt(1, QColor(235, 240, 250));
    painter.fillRect(QRect(0, 0, 640, 400), sky);
    painter.setBrush(QColor(40, 70, 60));
    painter.setPen(Qt::NoPen);
    painter.drawEllipse(QPoint(200, 520), 420, 220);
    painter.end();
    const QString path = h.path(QStringLiteral("winter.jpg"));
    image.save(path);
    return path;
}

void save(QWidget& window, const QString& outDir, const QString& name) {
    window.show();
    QApplication::processEvents();
    const QString file = QDir(outDir).filePath(name + QStringLiteral(".png"));
    window.grab().save(file);
    QTextStream(stdout) << file << Qt::endl;
}

void press(QWidget* button) {
    QTest::mouseClick(button, Qt::LeftButton);
}

// "保存" answered OK at both questions: the canvas window, and the whole page it holds.
void saveCanvas(testing::DesignerWorld& d, designer::Form8* w, const QString& outDir,
                const QString& name) {
    press(w->SSCommand8);
    auto* canvas = d.h.windows->find<designer::Form10>();
    save(*canvas, outDir, name);
    const QString page = QDir(outDir).filePath(name + QStringLiteral("_page.png"));
    canvas->page().save(page);
    QTextStream(stdout) << page << Qt::endl;
}

} // namespace

// The designer after "表示" for December 2026 with a picture; with the grid in the upper part
// over the transparent picture, and the page saved from it with and without "透明"; with
// English headers and custom colours; and its colour and size dialog.
void renderDesigner(const QString& outDir) {
    testing::DesignerWorld d;
    d.h.state.ImagePaths[12] = winterPicture(d.h);
    designer::Form8* w = d.shown(12);
    save(*w, outDir, QStringLiteral("form8_2026_12"));

    // The titles, headers and days over the picture: boxes of their own without "透明",
    // the picture around the glyphs with it.
    w->SSCheck4->setValue(true);
    saveCanvas(d, w, outDir, QStringLiteral("form10"));
    w->SSCheck1->setValue(true);
    save(*w, outDir, QStringLiteral("form8_upper"));
    saveCanvas(d, w, outDir, QStringLiteral("form10_transparent"));
    w->SSCheck4->setValue(false);
    w->SSCheck1->setValue(false);

    w->SSCheck3->setValue(true);
    press(w->SSCommand4);
    designer::Form9* dialog = d.h.windows->find<designer::Form9>();
    d.h.dialogs.colorAnswers.enqueue(platform::VbColor(0x008000)); // green Sundays
    press(dialog->SSOption3);
    d.h.dialogs.colorAnswers.enqueue(platform::VbColor(0x808000)); // teal weekdays
    press(dialog->SSOption5);
    d.h.dialogs.colorAnswers.enqueue(platform::VbColor(0x0080FF)); // orange month
    press(dialog->SSOption2);
    save(*dialog, outDir, QStringLiteral("form9"));
    press(dialog->SSCommand1);
    press(w->SSCommand1);
    save(*w, outDir, QStringLiteral("form8_english_colours"));
}

// The designer over a photograph larger than its preview keeps of it.
void renderDesignerLargePicture(const QString& outDir) {
    testing::DesignerWorld d;
    d.h.state.ImagePaths[12] = winterPicture(d.h, {1600, 1000});
    save(*d.shown(12), outDir, QStringLiteral("form8_large_picture"));
}
