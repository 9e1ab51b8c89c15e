/*
 * Checks three pure size calculations: fitting a box to a picture's aspect ratio, sizing the
 * window around a picture within the screen, and the height of a mini picture at a given width.
 * Each is fed rows of input and expected output.
 */
#include "pictures/picture_fit.h"
#include "tests/support/suites.h"

#include <QTest>

using namespace pictures;

class PictureFitTest : public QObject {
    Q_OBJECT
private slots:
    // The base box of the main window is 4500 × 3000 twips.
    void fitsTheBoxToTheRatio_data() {
        QTest::addColumn<QSize>("own");
        QTest::addColumn<QSize>("fitted");
        // 900 × 300 is 3:1, wider than the box's 3:2, so the width stays 4500 and the height
        // becomes 4500 / 3 = 1500.
        QTest::newRow("wider than the box") << QSize(900, 300) << QSize(4500, 1500);
        QTest::newRow("same ratio") << QSize(600, 400) << QSize(4500, 3000);
        // 450 × 900 is 1:2, taller than the box, so the height stays 3000 and the width becomes
        // 3000 / 2 = 1500.
        QTest::newRow("taller than the box") << QSize(450, 900) << QSize(1500, 3000);
        QTest::newRow("square") << QSize(450, 450) << QSize(3000, 3000);
        // 4500 × 5 / 8 = 2812.5 rounds to even.
        QTest::newRow("half height, to even") << QSize(800, 500) << QSize(4500, 2812);
        // 3000 × 9 / 19 = 1421.05… rounds down.
        QTest::newRow("narrow") << QSize(900, 1900) << QSize(1421, 3000);
    }
    void fitsTheBoxToTheRatio() {
        QFETCH(QSize, own);
        QFETCH(QSize, fitted);
        QCOMPARE(fittedToRatio(own, QSize(4500, 3000)), fitted);
    }

    // A window designed at 9000 × 6000 twips outer, 400 twips of frame height, on a screen of
    // 19200 × 14400 twips.
    void fitsTheWindowAroundThePicture_data() {
        QTest::addColumn<QRect>("image");
        QTest::addColumn<QPoint>("topLeft");
        QTest::addColumn<QSize>("outer");
        // A 1500 × 1000 picture keeps the designed height of 6000, and its width is held at the
        // minimum of 4000 rather than the designed 9000.
        QTest::newRow("small picture: as designed, minimum width")
            << QRect(240, 240, 1500, 1000) << QPoint(0, 0) << QSize(4000, 6000);
        QTest::newRow("large picture: margins")
            << QRect(240, 240, 12000, 9000) << QPoint(0, 0) << QSize(12440, 9740);
        // At top left 9000, 6000 the outer size is cut to the screen: 19200 − 9000 = 10200 and
        // 14400 − 6000 = 8400.
        QTest::newRow("cut at the screen's edges")
            << QRect(240, 240, 12000, 9000) << QPoint(9000, 6000) << QSize(10200, 8400);
        // 4660 + 9740 = 14400 reaches the bottom edge exactly, so nothing is cut.
        QTest::newRow("exactly at the bottom edge")
            << QRect(240, 240, 12000, 9000) << QPoint(0, 4660) << QSize(12440, 9740);
    }
    void fitsTheWindowAroundThePicture() {
        QFETCH(QRect, image);
        QFETCH(QPoint, topLeft);
        QFETCH(QSize, outer);
        QCOMPARE(
            windowFittedToPicture({image, 400, QSize(9000, 6000), topLeft, QSize(19200, 14400)}),
            outer);
    }

    void miniPictureHeightKeepsTheRatio_data() {
        QTest::addColumn<int>("width");
        QTest::addColumn<QSize>("own");
        QTest::addColumn<int>("height");
        // 200 × 400 / 600 = 133.3 gives 133.
        QTest::newRow("landscape") << 200 << QSize(600, 400) << 133;
        QTest::newRow("portrait") << 200 << QSize(400, 600) << 300;
        // 3 × 1 / 2 = 1.5 gives 2.
        QTest::newRow("half rounds up") << 3 << QSize(2, 1) << 2;
        // The height may exceed the width: 200 × 100 / 50 = 400.
        QTest::newRow("smaller than the width") << 200 << QSize(50, 100) << 400;
    }
    void miniPictureHeightKeepsTheRatio() {
        QFETCH(int, width);
        QFETCH(QSize, own);
        QFETCH(int, height);
        QCOMPARE(miniPictureHeight(width, own), height);
    }
};

REGISTER_SUITE(PictureFitTest);
#include "test_picture_fit.moc"
