/*
 * Checks two placement helpers against one free area of 512 × 364 pixels that starts 20 pixels
 * down: placeOnScreen moves a frame so that it lies inside the area, and clientSizeOnScreen
 * shrinks a client size so that it and its frame fit there. Each case is a data row holding the
 * expected result, and the test slot makes one comparison per row.
 */
#include "platform/core/on_screen.h"
#include "tests/support/suites.h"

#include <QTest>

using namespace platform;

class TestOnScreen : public QObject {
    Q_OBJECT
private slots:
    // A 512 x 384 area below a 20 pixel panel, as a 1024 x 768 screen at scale 2 gives.
    void movesOntoTheFreeArea_data() {
        QTest::addColumn<QRect>("frame");
        QTest::addColumn<QPoint>("place");
        // With this size the frame's left edge can go no further right than 512 − 366 = 146, and
        // its top no lower than 384 − 350 = 34.
        const int w = 366, h = 350;
        QTest::newRow("fits: stays") << QRect(38, 64, w, 300) << QPoint(38, 64);
        QTest::newRow("touches the corner: stays") << QRect(146, 34, w, h) << QPoint(146, 34);
        QTest::newRow("below the bottom: up") << QRect(38, 64, w, h) << QPoint(38, 34);
        QTest::newRow("beyond the right: left") << QRect(300, 40, w, 100) << QPoint(146, 40);
        QTest::newRow("both: up and left") << QRect(400, 300, w, h) << QPoint(146, 34);
        // A frame left of or above the area is expected at the area's own left and top edges, (0,
        // 20).
        QTest::newRow("above and left of the area") << QRect(-50, 0, w, 100) << QPoint(0, 20);
        // A frame wider than the area cannot fit either way, so it is expected flush with the
        // area's left edge; the next row does the same for height and the top edge.
        QTest::newRow("wider than the area: left edge")
            << QRect(100, 50, 600, 100) << QPoint(0, 50);
        QTest::newRow("taller than the area: top edge")
            << QRect(10, 100, 100, 500) << QPoint(10, 20);
    }

    void movesOntoTheFreeArea() {
        QFETCH(QRect, frame);
        QFETCH(QPoint, place);
        QCOMPARE(placeOnScreen(frame, QRect(0, 20, 512, 364)), place);
    }

    // The same area; the frame adds 4 pixels of borders and a 18 pixel title bar, and a scroll
    // bar is 12 pixels thick.
    void clientFitsTheFreeArea_data() {
        QTest::addColumn<QSize>("client");
        QTest::addColumn<QSize>("fitting");
        QTest::newRow("fits: kept") << QSize(366, 340) << QSize(366, 340);
        // The largest client is the area less the frame, 512 − 4 by 364 − 22, that is 508 × 342.
        QTest::newRow("frame just fits: kept") << QSize(508, 342) << QSize(508, 342);
        // 343 is one row over 342, so the height is expected cut to 342 and the 12 pixel bar added
        // to the width: 366 + 12 = 378.
        QTest::newRow("title bar too much: a line less, the bar beside")
            << QSize(366, 343) << QSize(378, 342);
        QTest::newRow("too tall: height cut, the bar beside") << QSize(332, 407) << QSize(344, 342);
        // 500 + 12 would pass 508, so the width is expected to stop at 508.
        QTest::newRow("too tall, no room for the bar") << QSize(500, 400) << QSize(508, 342);
        QTest::newRow("too wide: width cut, the bar below") << QSize(600, 100) << QSize(508, 112);
        QTest::newRow("both") << QSize(591, 442) << QSize(508, 342);
    }

    void clientFitsTheFreeArea() {
        QFETCH(QSize, client);
        QFETCH(QSize, fitting);
        QCOMPARE(clientSizeOnScreen(client, QSize(4, 22), QSize(512, 364), 12), fitting);
    }
};

REGISTER_SUITE(TestOnScreen);
#include "test_on_screen.moc"
