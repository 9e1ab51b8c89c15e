/*
 * Tests how a page's picture is sized, resized and moved, each case starting from designPage().
 * sizePictureForPaper fits a picture given in paper twips to the preview and records its aspect.
 * spinPicture then changes the height in 50-twip steps and recomputes the width from that aspect.
 * movePicture nudges the picture on Shift+arrow keys. The spin cases depend on the sizing having
 * run first.
 */
#include "designer/core/page_picture.h"
#include "tests/support/suites.h"

#include <QTest>

using namespace designer;

namespace {

// A page after 表示 with a picture of 600 x 400 pixels.
Page shown() {
    Page page = designPage();
    sizePictureForPaper(page, QSizeF(9000, 6000));
    return page;
}

} // namespace

class TestPagePicture : public QObject {
    Q_OBJECT
private slots:
    // On paper the picture keeps its own resolution; the preview shows it at the page's scale.
    void pictureGetsItsPaperSize() {
        const Page page = shown();
        // The paper width of 9000 twips is scaled by 3720 over the A4 sheet's width in twips, and
        // the height of 6000 by 5260 over its height; the aspect then comes from these two
        // results.
        QCOMPARE(page.picture.width, 3720 * 9000 / platform::A4Paper.widthTwips());
        QCOMPARE(page.picture.height, 5260 * 6000 / platform::A4Paper.heightTwips());
        QCOMPARE(page.picture.PreviewAspect, page.picture.width / page.picture.height);
        QCOMPARE(page.picture.left, 240.0);
        QCOMPARE(page.picture.top, 240.0);
    }

    void spinStepsKeepTheRatio() {
        Page page = shown();
        PagePicture& p = page.picture;
        const double height = p.height;
        const double aspect = p.PreviewAspect;
        // Each step up adds 50 twips to the height and takes the width from the aspect recorded at
        // sizing: two steps give +100, and one step back leaves +50. The preview size follows, and
        // the left edge stays put.
        spinPicture(p, +1);
        spinPicture(p, +1);
        QCOMPARE(p.height, height + 100);
        QCOMPARE(p.width, (height + 100) * aspect);
        spinPicture(p, -1);
        QCOMPARE(p.height, height + 50);
        QCOMPARE(p.PreviewPictureHeight, p.height);
        QCOMPARE(p.PreviewPictureWidth, p.width);
        QCOMPARE(p.left, 240.0);
    }

    void spinStopsAtFiftyTwipsHigh() {
        Page page = designPage();
        sizePictureForPaper(page, QSizeF(1500, 450)); // about 140 twips high in the preview
        PagePicture& p = page.picture;
        // The first step down already reaches the floor, leaving the height at 50 or more but
        // under 100. A second step down changes nothing, and a step up adds the usual 50.
        spinPicture(p, -1);
        const double lowest = p.height;
        QVERIFY(lowest >= 50 && lowest < 100);
        spinPicture(p, -1);
        QCOMPARE(p.height, lowest);
        spinPicture(p, +1);
        QCOMPARE(p.height, lowest + 50);
    }

    void spinDoesNothingBeforeTheFirstShow() {
        Page page = designPage();
        // designPage's picture has never been sized for paper, so a spin leaves its 3108 by 2412
        // twips as they were.
        spinPicture(page.picture, +1);
        QCOMPARE(page.picture.width, 3108.0);
        QCOMPARE(page.picture.height, 2412.0);
    }

    void shiftArrowsMoveThePicture_data() {
        QTest::addColumn<int>("key");
        QTest::addColumn<Qt::KeyboardModifiers>("modifiers");
        QTest::addColumn<QPointF>("moved");
        const Qt::KeyboardModifiers shift = Qt::ShiftModifier;
        // Only Shift with an arrow, from the keypad or not, moves the picture by 50 twips. Adding
        // Ctrl or Alt, or pressing a key that is not an arrow, leaves it in place, and movePicture
        // returns false.
        QTest::newRow("Shift+Up") << int(Qt::Key_Up) << shift << QPointF(0, -50);
        QTest::newRow("Shift+Down") << int(Qt::Key_Down) << shift << QPointF(0, 50);
        QTest::newRow("Shift+Left") << int(Qt::Key_Left) << shift << QPointF(-50, 0);
        QTest::newRow("Shift+Right") << int(Qt::Key_Right) << shift << QPointF(50, 0);
        QTest::newRow("Shift+keypad Up")
            << int(Qt::Key_Up) << (shift | Qt::KeypadModifier) << QPointF(0, -50);
        QTest::newRow("Up alone") << int(Qt::Key_Up) << Qt::KeyboardModifiers() << QPointF();
        QTest::newRow("Shift+Ctrl+Up")
            << int(Qt::Key_Up) << (shift | Qt::ControlModifier) << QPointF();
        QTest::newRow("Shift+Alt+Left")
            << int(Qt::Key_Left) << (shift | Qt::AltModifier) << QPointF();
        QTest::newRow("Shift+Page Up") << int(Qt::Key_PageUp) << shift << QPointF();
    }
    void shiftArrowsMoveThePicture() {
        QFETCH(int, key);
        QFETCH(Qt::KeyboardModifiers, modifiers);
        QFETCH(QPointF, moved);
        PagePicture p;
        // top keeps its default, which the expected point takes to be 240.
        p.left = 30; // no limits: the picture may leave the page
        QCOMPARE(movePicture(p, key, modifiers), !moved.isNull());
        QCOMPARE(QPointF(p.left, p.top), QPointF(30, 240) + moved);
    }
};

REGISTER_SUITE(TestPagePicture);

#include "test_page_picture.moc"
