#include "platform/core/units.h"
#include "tests/support/suites.h"

#include <QTest>

using namespace platform;

class UnitsTest : public QObject {
    Q_OBJECT

private slots:
    void twipsToPixels_data();
    void twipsToPixels();
    void paperAndDevices();
};

// Whole twips round to the nearest pixel with halves away from zero; computed twips round once
// or through whole twips, and the two agree on either side of a half pixel.
void UnitsTest::twipsToPixels_data() {
    QTest::addColumn<double>("twips");
    QTest::addColumn<int>("pixels");
    QTest::newRow("zero") << 0.0 << 0;
    QTest::newRow("just under half") << 7.4 << 0;
    QTest::newRow("half") << 7.5 << 1;
    QTest::newRow("a pixel and a half") << 22.5 << 2;
    QTest::newRow("negative half") << -7.5 << -1;
    QTest::newRow("negative under half") << -7.4 << 0;
    QTest::newRow("main window width") << 6804.0 << 454;
}

void UnitsTest::twipsToPixels() {
    QFETCH(double, twips);
    QFETCH(int, pixels);
    QCOMPARE(nearestPixels(twips), pixels);
    QCOMPARE(pixelsOfWholeTwips(twips), pixels);
    if (twips == std::round(twips))
        QCOMPARE(toPixels(int(twips)), pixels);
}

void UnitsTest::paperAndDevices() {
    QCOMPARE(TwipsPerPixel, 15);
    QCOMPARE(toTwips(454), 6810);
    QCOMPARE(twipsToDots(A4Paper.widthTwips(), 96), 794);
    QCOMPARE(twipsToDots(A4Paper.heightTwips(), 96), 1123);
    QCOMPARE(twipsToDots(A4Paper.widthTwips(), 600), 4961);
    QCOMPARE(dotsPerMetre(96), 3780);
    QCOMPARE(pointsToDots(9, 96), 12.0);
    QCOMPARE(A4Paper.widthTwips() / TwipsPerMillimetre, 210.0);
}

REGISTER_SUITE(UnitsTest);
#include "test_units.moc"
