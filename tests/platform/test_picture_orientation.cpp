/*
 * Builds JPEGs from pictures split into four coloured quarters, adds an Exif block with a chosen
 * orientation, and checks that exifOrientation parses the block and that readPicture,
 * readPictureSize and readPicturePart show the photograph upright. Each stored layout is chosen so
 * that, once turned, the quarters read red and green on top and blue and white below.
 * showsQuarters checks this by sampling one pixel in the middle of each quarter.
 */
#include "platform/picture_decoding/picture_file.h"
#include "platform/picture_decoding/picture_orientation.h"
#include "tests/platform/jpeg_fixtures.h"
#include "tests/support/current_dir.h"
#include "tests/support/suites.h"

#include <QFile>
#include <QPainter>
#include <QTest>

using namespace platform;

namespace {

// A picture of four quarters in four colours: red, green / blue, white.
QImage quarters(QSize size, QRgb topLeft, QRgb topRight, QRgb bottomLeft, QRgb bottomRight) {
    QImage image(size, QImage::Format_RGB32);
    // Halves round down, so an odd side would leave its last row or column unpainted; every size
    // used here is even.
    const int w = size.width() / 2;
    const int h = size.height() / 2;
    QPainter painter(&image);
    painter.fillRect(0, 0, w, h, QColor(topLeft));
    painter.fillRect(w, 0, w, h, QColor(topRight));
    painter.fillRect(0, h, w, h, QColor(bottomLeft));
    painter.fillRect(w, h, w, h, QColor(bottomRight));
    return image;
}

constexpr QRgb R = 0xffff0000;
constexpr QRgb G = 0xff00ff00;
constexpr QRgb B = 0xff0000ff;
constexpr QRgb W = 0xffffffff;

bool showsQuarters(const QImage& image) {
    const int w = image.width();
    const int h = image.height();
    // Sampling the quarters' centres keeps away from their borders, where JPEG mixes neighbouring
    // colours; nearColour allows for the rest of the loss.
    return testing::nearColour(image.pixel(w / 4, h / 4), R) &&
           testing::nearColour(image.pixel(3 * w / 4, h / 4), G) &&
           testing::nearColour(image.pixel(w / 4, 3 * h / 4), B) &&
           testing::nearColour(image.pixel(3 * w / 4, 3 * h / 4), W);
}

} // namespace

class PictureOrientationTest : public QObject {
    Q_OBJECT
private slots:
    // Damaged or unusual Exif blocks give upright; well-formed ones their value either way round.
    void readsTheExifOrientation_data() {
        QTest::addColumn<QByteArray>("block");
        QTest::addColumn<int>("orientation");
        const QByteArray six = testing::exifBlock(6);
        QTest::newRow("little-endian") << six << 6;
        QTest::newRow("big-endian") << testing::exifBlock(8, true) << 8;
        QTest::newRow("no signature") << six.mid(6) << 1;
        QTest::newRow("cut inside the directory") << six.left(30) << 1;
        QTest::newRow("cut inside the value") << six.left(34) << 1;
        // Orientations run from 1 to 8, so 9 falls back to upright like any damaged block.
        QTest::newRow("value out of range") << testing::exifBlock(9) << 1;
        QByteArray farOffset = six;
        farOffset[10] = char(0xF0);
        QTest::newRow("directory beyond the end") << farOffset << 1;
        QByteArray manyEntries = six;
        manyEntries[14] = char(0xFF);
        manyEntries[15] = char(0xFF);
        // With both bytes set to 0xFF the directory claims more entries than the block holds, yet
        // 6 is still expected, so such a count alone does not make the reader give up.
        QTest::newRow("more entries than bytes") << manyEntries << 6;
        QByteArray longType = six;
        longType[30] = 4;
        QTest::newRow("orientation not a 16-bit number") << longType << 1;
        QTest::newRow("empty") << QByteArray() << 1;
    }
    void readsTheExifOrientation() {
        QFETCH(QByteArray, block);
        QFETCH(int, orientation);
        QCOMPARE(exifOrientation(block), orientation);
    }

    // Another APP1 segment (XMP) ahead of the Exif one, as some editors write it, does not hide
    // the orientation: the photograph still shows upright. Qt's JPEG reader shows it as stored,
    // which is why the program reads the Exif block itself.
    void exifAfterAnotherApp1Segment() {
        testing::TemporaryCurrentDir dir;
        const QImage camera = quarters(QSize(32, 48), G, W, R, B);
        // The length is given because the payload holds a null after the namespace: 28 characters,
        // the null and 12 more make 41, and a plain C string would stop at the null.
        const QByteArray xmp("http://ns.adobe.com/xap/1.0/\0<x:xmpmeta/>", 41);
        QFile file(QStringLiteral("photo.jpg"));
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(testing::withApp1(
            testing::withApp1(testing::jpegBytes(camera), testing::exifBlock(6)), xmp));
        file.close();
        // The camera stored 32 × 48 with orientation 6, so the size reported is the upright 48 ×
        // 32.
        QCOMPARE(readPictureSize(file.fileName()), std::optional(QSize(48, 32)));
        const auto whole = readPicture(file.fileName());
        QVERIFY(whole && showsQuarters(whole->image));
    }

    // A photograph stored on its side or mirrored shows upright, at its upright size, whether
    // read whole, shrunk or in part. Each row gives the quarters as the camera stored them.
    void showsPhotographsUpright_data() {
        QTest::addColumn<int>("orientation");
        QTest::addColumn<QSize>("stored");
        QTest::addColumn<QList<QRgb>>("storedQuarters");
        const QSize wide(48, 32);
        const QSize tall(32, 48);
        // Orientations 1 to 4 keep the stored picture wide; 5 to 8 turn it by a quarter, so those
        // rows store it tall.
        QTest::newRow("1 upright") << 1 << wide << QList<QRgb>{R, G, B, W};
        QTest::newRow("2 mirrored") << 2 << wide << QList<QRgb>{G, R, W, B};
        QTest::newRow("3 upside down") << 3 << wide << QList<QRgb>{W, B, G, R};
        QTest::newRow("4 flipped") << 4 << wide << QList<QRgb>{B, W, R, G};
        QTest::newRow("5 transposed") << 5 << tall << QList<QRgb>{R, B, G, W};
        // Worked example: stored G, W over R, B, turned a quarter clockwise, brings R, G over B,
        // W, the upright quarters.
        QTest::newRow("6 on its left side") << 6 << tall << QList<QRgb>{G, W, R, B};
        QTest::newRow("7 transversed") << 7 << tall << QList<QRgb>{W, G, B, R};
        QTest::newRow("8 on its right side") << 8 << tall << QList<QRgb>{B, R, W, G};
    }
    void showsPhotographsUpright() {
        QFETCH(int, orientation);
        QFETCH(QSize, stored);
        QFETCH(QList<QRgb>, storedQuarters);
        testing::TemporaryCurrentDir dir;
        const QImage camera = quarters(stored, storedQuarters[0], storedQuarters[1],
                                       storedQuarters[2], storedQuarters[3]);
        QFile file(QStringLiteral("photo.jpg"));
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(testing::withApp1(testing::jpegBytes(camera), testing::exifBlock(orientation)));
        file.close();

        const QSize upright(48, 32);
        QCOMPARE(readPictureSize(file.fileName()), std::optional(upright));
        const auto whole = readPicture(file.fileName());
        QVERIFY(whole);
        QCOMPARE(whole->ownPixels, upright);
        QCOMPARE(whole->image.size(), upright);
        QVERIFY(showsQuarters(whole->image));

        // The asked size is in upright terms: 24 × 16 is half of 48 × 32, not of the stored 32 ×
        // 48.
        const auto shrunk = readPicture(file.fileName(), [](QSize) { return QSize(24, 16); });
        QVERIFY(shrunk);
        QCOMPARE(shrunk->image.size(), QSize(24, 16));
        QVERIFY(showsQuarters(shrunk->image));

        // The left half of the upright picture, on a surface its own size.
        const auto part = readPicturePart(file.fileName(), QRectF(0, 0, 48, 32), QSize(24, 32));
        QVERIFY(part);
        QCOMPARE(part->image.size(), QSize(24, 32));
        // In the 24 × 32 part, (6, 8) lies in the upright picture's top-left quarter and (18, 24)
        // in its bottom-left one, so they must be red and blue.
        QVERIFY(testing::nearColour(part->image.pixel(6, 8), R));
        QVERIFY(testing::nearColour(part->image.pixel(18, 24), B));
    }
};

REGISTER_SUITE(PictureOrientationTest);
#include "test_picture_orientation.moc"
