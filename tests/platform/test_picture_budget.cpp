#include "platform/picture_decoding/picture_budget.h"
#include "platform/picture_decoding/picture_file.h"
#include "tests/platform/gif_fixtures.h"
#include "tests/platform/jpeg_fixtures.h"
#include "tests/support/current_dir.h"
#include "tests/support/suites.h"

#include <QBuffer>
#include <QFile>
#include <QTest>

using namespace platform;

namespace {

QImage gradient(QSize size) {
    QImage image(size, QImage::Format_RGB32);
    for (int y = 0; y < size.height(); ++y)
        for (int x = 0; x < size.width(); ++x)
            image.setPixel(x, y, qRgb(x * 255 / size.width(), y * 255 / size.height(), 128));
    return image;
}

// A progressive file claiming `size` with its last scan repeated until it has `scans` scans.
QByteArray progressiveWithScans(int scans, QSize size = QSize(64, 48)) {
    const QByteArray file = testing::withClaimedSize(
        testing::jpegBytes(gradient(QSize(64, 48)), true), size.width(), size.height());
    return testing::withRepeatedLastScan(file, scans - int(file.count("\xFF\xDA")));
}

// A picture of `size` in the format of `name`'s ending, as a camera or an editor writes one:
// stripes of a few colours. The JPEG files keep the data of a small one, which libjpeg pads
// out to the size their header gives.
QByteArray largePicture(const QString& name, QSize size) {
    if (name.endsWith(QLatin1String(".gif")))
        return testing::gifBytes(size, {qRgb(200, 30, 30), qRgb(30, 30, 200), qRgb(240, 240, 240)},
                                 [](int x, int y) { return ((x / 64) + (y / 48)) % 3; });
    if (name.endsWith(QLatin1String(".jpg")))
        return testing::withClaimedSize(
            testing::jpegBytes(gradient(QSize(64, 48)), name.startsWith(QLatin1String("prog"))),
            size.width(), size.height());
    QImage image(size, QImage::Format_RGB32);
    image.fill(qRgb(30, 30, 200));
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, name.endsWith(QLatin1String(".png")) ? "PNG" : "BMP");
    return bytes;
}

} // namespace

class PictureBudgetTest : public QObject {
    Q_OBJECT
private slots:
    // A file whose header claims a picture too large to decode, or that holds too many scans, is
    // no picture, for every reader; a file just within the limits, or cut short, still reads.
    void refusesPicturesOverTheBudget_data() {
        QTest::addColumn<QByteArray>("file");
        QTest::addColumn<QSize>("box");
        QTest::addColumn<bool>("sizeKnown");
        QTest::addColumn<bool>("readable");
        const QByteArray baseline = testing::jpegBytes(gradient(QSize(64, 48)));
        const QByteArray progressive = testing::jpegBytes(gradient(QSize(64, 48)), true);
        const QSize box(160, 120);
        QTest::newRow("progressive, 1 KB claiming 30000 x 30000")
            << testing::withClaimedSize(progressive, 30000, 30000) << box << false << false;
        QTest::newRow("baseline claiming 65500 x 65500")
            << testing::withClaimedSize(baseline, 65500, 65500) << box << false << false;
        QTest::newRow("too many scans")
            << progressiveWithScans(MaxJpegScans + 1) << box << true << false;
        QTest::newRow("scans at the limit")
            << progressiveWithScans(MaxJpegScans) << box << true << true;
        QTest::newRow("fewer scans, each over a large picture")
            << progressiveWithScans(60, QSize(4000, 4000)) << box << true << false;
        const QByteArray large = testing::withClaimedSize(baseline, 12000, 9000);
        QTest::newRow("large, decoded small") << large << box << true << true;
        QTest::newRow("large, decoded at its own size")
            << large << QSize(12000, 9000) << true << false;
        QTest::newRow("cut short") << baseline.left(baseline.size() / 2) << box << true << true;
    }
    void refusesPicturesOverTheBudget() {
        QFETCH(QByteArray, file);
        QFETCH(QSize, box);
        QFETCH(bool, sizeKnown);
        QFETCH(bool, readable);
        testing::TemporaryCurrentDir dir;
        QFile out(QStringLiteral("hostile.jpg"));
        QVERIFY(out.open(QIODevice::WriteOnly) && out.write(file) == file.size());
        out.close();
        QCOMPARE(bool(readPictureSize(out.fileName())), sizeKnown);
        const auto picture = readPicture(out.fileName(), [box](QSize) { return box; });
        QCOMPARE(bool(picture), readable);
        if (picture)
            QCOMPARE(picture->image.size(), box);
        const auto part = readPicturePart(out.fileName(), QRectF(QPointF(0, 0), box), box);
        QCOMPARE(bool(part), readable);
    }

    // The largest pictures cameras and editors make read in every format, for a box, and at
    // their own size as far as a screen shows them.
    void readsTheLargestPicturesMadeByCameras_data() {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QSize>("size");
        QTest::newRow("gif 6000 x 6000") << QStringLiteral("square.gif") << QSize(6000, 6000);
        QTest::newRow("gif 8000 x 6000") << QStringLiteral("wide.gif") << QSize(8000, 6000);
        QTest::newRow("png 8000 x 6000") << QStringLiteral("wide.png") << QSize(8000, 6000);
        QTest::newRow("bitmap 8000 x 6000") << QStringLiteral("wide.bmp") << QSize(8000, 6000);
        QTest::newRow("jpeg 8000 x 6000") << QStringLiteral("wide.jpg") << QSize(8000, 6000);
        QTest::newRow("progressive jpeg 8000 x 6000")
            << QStringLiteral("progressive.jpg") << QSize(8000, 6000);
    }
    void readsTheLargestPicturesMadeByCameras() {
        QFETCH(QString, name);
        QFETCH(QSize, size);
        testing::TemporaryCurrentDir dir;
        const QByteArray bytes = largePicture(name, size);
        QFile out(name);
        QVERIFY(out.open(QIODevice::WriteOnly) && out.write(bytes) == bytes.size());
        out.close();
        QCOMPARE(readPictureSize(name), std::optional<QSize>(size));
        const auto box = readPicture(name, [](QSize) { return QSize(169, 249); });
        QVERIFY(box);
        QCOMPARE(box->image.size(), QSize(169, 249));
        const QSize screen(1920, 1080);
        const auto seen = readPicturePart(name, QRectF(QPointF(-100, -200), QSizeF(size)), screen);
        QVERIFY(seen);
        QCOMPARE(seen->image.size(), screen);
    }
};

REGISTER_SUITE(PictureBudgetTest);
#include "test_picture_budget.moc"
