/*
 * Checks how screen size picks form limits. limitsFromTwips maps a screen size in twips to a
 * screen class and the largest form height and width. usablePixels maps a resolution to a usable
 * pixel size. screenLimits combines both and turns the usable pixels back into twips. Each data
 * row gives an input and the values it must produce, and the row pairs sit one twip or pixel
 * either side of a step.
 */
#include "mainwin/core/screen_sizes.h"
#include "tests/support/suites.h"

#include <QTest>

using mainwin::ScreenLimits;

class TestScreenSizes : public QObject {
    Q_OBJECT
private slots:
    // 15001 x 12001 is class 1 while 15000 x 12000 is class 2, so a class is reached only above
    // its bounds. In the same way 12001 x 9001 is still class 2, while 9800 x 6500 falls to class
    // 4.
    void twipsClasses_data() {
        QTest::addColumn<QSize>("twips");
        QTest::addColumn<int>("screenClass");
        QTest::addColumn<int>("maxHeight");
        QTest::addColumn<int>("maxWidth");
        QTest::newRow("largest") << QSize(15001, 12001) << 1 << 11000 << 15000;
        QTest::newRow("upper bounds of class 2") << QSize(15000, 12000) << 2 << 9200 << 12200;
        QTest::newRow("lower bounds of class 2") << QSize(12001, 9001) << 2 << 9200 << 12200;
        QTest::newRow("class 3") << QSize(12000, 9000) << 3 << 7500 << 10500;
        QTest::newRow("class 3 low") << QSize(9801, 6501) << 3 << 7500 << 10500;
        QTest::newRow("class 4") << QSize(9800, 6500) << 4 << 6000 << 9500;
    }
    void twipsClasses() {
        QFETCH(QSize, twips);
        const ScreenLimits limits = mainwin::limitsFromTwips(twips);
        QTEST(int(limits.screenClass), "screenClass");
        QTEST(int(limits.maxFormHeight), "maxHeight");
        QTEST(int(limits.maxFormWidth), "maxWidth");
    }

    // Each resolution maps to one of four sizes, each 4 pixels smaller in both directions. 1201 x
    // 1001 already counts as the largest size, 1920 x 1000 drops two steps because of its height,
    // and 1024 x 760 falls to the 800 x 600 size.
    void usable_data() {
        QTest::addColumn<QSize>("resolution");
        QTest::addColumn<QSize>("usable");
        QTest::newRow("1280x1024") << QSize(1280, 1024) << QSize(1276, 1020);
        QTest::newRow("1201x1001") << QSize(1201, 1001) << QSize(1276, 1020);
        QTest::newRow("1920x1000 is not tall enough") << QSize(1920, 1000) << QSize(1020, 764);
        QTest::newRow("640x480") << QSize(640, 480) << QSize(636, 476);
        QTest::newRow("790 wide") << QSize(790, 900) << QSize(636, 476);
        QTest::newRow("800x600") << QSize(800, 600) << QSize(796, 596);
        QTest::newRow("1024x760") << QSize(1024, 760) << QSize(796, 596);
        QTest::newRow("1024x768") << QSize(1024, 768) << QSize(1020, 764);
    }
    void usable() {
        QFETCH(QSize, resolution);
        QTEST(mainwin::usablePixels(resolution), "usable");
    }

    // 1276 x 15 = 19140 and 1020 x 15 = 15300. With 12 twips a pixel, 796 x 12 = 9552 and 596 x 12
    // = 7152. An empty resolution gives 9500, which is the class-4 width in the twips table.
    void maximaFromResolution() {
        // 1280 x 1024 at 15 twips a pixel: the usable 1276 x 1020 pixels in twips; the class
        // still comes from the twips table.
        const ScreenLimits limits = mainwin::screenLimits(QSize(19200, 15360), QSize(1280, 1024));
        QCOMPARE(limits.maxFormWidth, 19140);
        QCOMPARE(limits.maxFormHeight, 15300);
        QCOMPARE(limits.screenClass, qint16(1));
        // 12 twips a pixel (large fonts) and a resolution that is not read: the twips values.
        const ScreenLimits large = mainwin::screenLimits(QSize(9600, 7200), QSize(800, 600));
        QCOMPARE(large.maxFormWidth, 9552);
        QCOMPARE(large.maxFormHeight, 7152);
        QCOMPARE(mainwin::screenLimits(QSize(9600, 7200), QSize()).maxFormWidth, 9500);
    }
};

REGISTER_SUITE(TestScreenSizes);
#include "test_screen_sizes.moc"
