/*
 * Entry point that renders screen shots of the application into a directory and prints each file's
 * path. main sets up the application and font substitutions, picks the output directory, and runs
 * each scene in a fixed order, finishing with the renderers that take the directory as an
 * argument. Most scenes start a main window on a given day through testing::Started, change
 * settings or checks, and grab the window with save. outDir is file-level state set in main before
 * any scene runs.
 */
#include "core/picture_slots.h"
#include "demo/demo_folder.h"
#include "platform/widgets/fonts.h"
#include "tests/mainwin/started_main_window.h"
#include "views/widgets/mini_calendar.h"

#include <QApplication>
#include <QDir>
#include <QPainter>
#include <QTextStream>

void renderViews(const QString& outDir);
void renderForm2(const QString& outDir);
void renderMemoWindows(const QString& outDir);
void renderDesigner(const QString& outDir);
void renderDesignerLargePicture(const QString& outDir);

namespace {

// Set once in main; save and demoSheets read it here, while the renderers declared above get it as
// an argument.
QString outDir;

// Processing events after show lets the window lay itself out before it is grabbed.
void save(QWidget& window, const QString& name) {
    window.show();
    QApplication::processEvents();
    const QString file = QDir(outDir).filePath(name + QStringLiteral(".png"));
    window.grab().save(file);
    QTextStream(stdout) << file << Qt::endl;
}

// The main window started on a given day.
void mainWindow(QDate today, const QString& name) {
    testing::Started s(today);
    save(*s.form, name);
}

// A picture with a soft gradient, like a photograph of a sky; landscape unless told.
QString landscape(const testing::Harness& h, QSize size = {600, 400}) {
    // Colour follows position: pixel (0, 0) is (90, 150, 230), and in a 600 x 400 picture pixel
    // (599, 399) is (90 + 79, 150 + 66, 230 - 74).
    QImage image(size, QImage::Format_RGB32);
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            image.setPixelColor(x, y, QColor(90 + y / 5, 150 + y / 6, 230 - x / 8));
        }
    }
    // The file is named after the width, so pictures of different widths in one harness do not
    // overwrite each other.
    const QString path = h.path(QStringLiteral("sky%1.jpg").arg(size.width()));
    image.save(path);
    return path;
}

// The month written over the picture ("最大"), and with everything hidden ("隠蔽").
void overlayLayouts() {
    testing::Harness files;
    QStringList settings = testing::settingsWith(
        {{1, QStringLiteral("4")}, {23, QStringLiteral("Y")}, {35, QStringLiteral("Y")}});
    // The picture path replaces one setting after settingsWith builds the list.
    settings[21] = landscape(files);
    testing::Started s(QDate(2026, 12, 11), settings);
    s.form->show();
    s.form->SSCheck[7]->setValue(false);
    // Setting the check off and then on leaves it checked after passing through unchecked,
    // whatever its state at start.
    s.form->SSCheck[7]->setValue(true);
    save(*s.form, QStringLiteral("form1_overlay"));
    s.form->SSCheck[12]->setValue(true);
    save(*s.form, QStringLiteral("form1_overlay_hidden"));
}

// The main window over a wide photograph: stretched over its box, at the picture's proportions
// ("比率"), at the picture's own size ("ｻｲｽﾞ") and stretched again.
void mainWindowPictures() {
    testing::Harness files;
    QStringList settings =
        testing::settingsWith({{1, QStringLiteral("4")}, {23, QStringLiteral("Y")}});
    settings[21] = landscape(files, {900, 500});
    testing::Started s(QDate(2026, 12, 11), settings);
    save(*s.form, QStringLiteral("form1_picture"));
    s.form->SSCheck[9]->setValue(true);
    save(*s.form, QStringLiteral("form1_picture_ratio"));
    s.form->SSCheck[2]->setValue(true);
    save(*s.form, QStringLiteral("form1_picture_own"));
    s.form->SSCheck[2]->setValue(false);
    save(*s.form, QStringLiteral("form1_picture_stretched_again"));
}

// The mini calendar on a screen of class 2 over a landscape and a portrait picture, and on its
// grey background under "ﾏｽｸ".
void miniCalendars() {
    struct Shot {
        const char* name;
        QSize picture;
        bool masked;
    };
    // The small picture is 150 x 100 pixels, a quarter of the landscape's size in each direction.
    for (const Shot& shot :
         {Shot{"form11_landscape", {600, 400}, false}, Shot{"form11_portrait", {400, 600}, false},
          Shot{"form11_small", {150, 100}, false}, Shot{"form11_masked", {600, 400}, true}}) {
        // Each shot gets its own harness and main window, and the screen size is set in the
        // callback that testing::Started receives.
        testing::Harness files;
        QStringList settings =
            testing::settingsWith({{1, QStringLiteral("4")}, {23, QStringLiteral("Y")}});
        settings[21] = landscape(files, shot.picture);
        testing::Started s(QDate(2026, 12, 11), settings, [](testing::Harness& h) {
            h.screen.pixels = {1024, 768};
        });
        s.form->SSCheck[10]->setValue(shot.masked);
        s.form->SSCommand[5]->click();
        save(*s.h.windows->find<views::Form11>(), QString::fromLatin1(shot.name));
    }
}

// The month written over each demo landscape in December: the "最大" layout and the mini
// calendar, each as one sheet of the 21 pictures in slot order, seven to a row.
void demoSheets() {
    testing::Harness files;
    QStringList pictures;
    // If the demo pictures cannot be drawn the scene returns without writing any sheet.
    if (!demo::drawDemoPictures(files.path(demo::DemoPictureFolder), pictures).ok)
        return;
    std::array<QImage, 2> sheets;
    for (int slot = 1; slot <= core::PictureSlotCount; ++slot) {
        QStringList settings = testing::settingsWith(
            {{1, QStringLiteral("4")}, {23, QStringLiteral("Y")}, {35, QStringLiteral("Y")}});
        settings[21] = pictures[slot - 1];
        testing::Started s(QDate(2026, 12, 11), settings, [](testing::Harness& h) {
            h.screen.pixels = {1024, 768};
        });
        s.form->show();
        s.form->SSCheck[7]->setValue(false);
        s.form->SSCheck[7]->setValue(true);
        s.form->SSCommand[5]->click();
        QApplication::processEvents();
        const std::array<QImage, 2> shots = {s.form->grab().toImage(),
                                             s.h.windows->find<views::Form11>()->grab().toImage()};
        for (size_t i = 0; i < shots.size(); ++i) {
            if (sheets[i].isNull()) {
                // A sheet is sized from the first grab as 7 columns by 3 rows, which holds the 21
                // pictures; every later grab is expected to have the same size.
                sheets[i] =
                    QImage(shots[i].width() * 7, shots[i].height() * 3, QImage::Format_RGB32);
                sheets[i].fill(Qt::white);
            }
            // Slot 9 lands at column (9 - 1) % 7 = 1 and row (9 - 1) / 7 = 1. The temporary
            // painter ends at the semicolon, which finishes the drawing before the next slot.
            QPainter(&sheets[i])
                .drawImage((slot - 1) % 7 * shots[i].width(), (slot - 1) / 7 * shots[i].height(),
                           shots[i]);
        }
    }
    for (const auto& [sheet, name] :
         {std::pair{sheets[0], "form1_overlay_demo"}, std::pair{sheets[1], "form11_demo"}}) {
        const QString file =
            QDir(outDir).filePath(QString::fromLatin1(name) + QStringLiteral(".png"));
        sheet.save(file);
        QTextStream(stdout) << file << Qt::endl;
    }
}

} // namespace

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    platform::installFontSubstitutions();
    // The first argument, if given, is the output directory; otherwise a path relative to the
    // current directory is used.
    outDir = argc > 1 ? QString::fromLocal8Bit(argv[1]) : QStringLiteral("build/screens");
    // mkpath creates missing parent directories as well, so a nested output path works.
    QDir().mkpath(outDir);
    mainWindow(QDate(2026, 12, 11), QStringLiteral("form1_2026_12"));
    mainWindow(QDate(2026, 1, 15), QStringLiteral("form1_2026_01"));
    mainWindow(QDate(2026, 5, 6), QStringLiteral("form1_2026_05"));
    overlayLayouts();
    mainWindowPictures();
    miniCalendars();
    demoSheets();
    renderViews(outDir);
    renderForm2(outDir);
    renderMemoWindows(outDir);
    renderDesigner(outDir);
    renderDesignerLargePicture(outDir);
    // No event loop is entered; the events each grab needs are processed inside the save helpers.
    return 0;
}
