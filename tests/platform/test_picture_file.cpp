#include "platform/picture_file.h"
#include "tests/support/current_dir.h"
#include "tests/support/suites.h"

#include <QDir>
#include <QTest>

#include <sys/stat.h>

using namespace platform;

class PictureFileTest : public QObject {
    Q_OBJECT
private slots:
    // A picture larger than the box in both directions is decoded at the box; otherwise, or
    // with no decode size, at its own size. The own size is reported either way.
    void decodesAtTheSizeAsked_data() {
        QTest::addColumn<QSize>("box");
        QTest::addColumn<QSize>("decoded");
        QTest::newRow("larger both ways") << QSize(100, 50) << QSize(100, 50);
        QTest::newRow("narrower only") << QSize(500, 50) << QSize(400, 300);
        QTest::newRow("empty box") << QSize(0, 0) << QSize(400, 300);
        QTest::newRow("no decode size") << QSize(-1, -1) << QSize(400, 300);
    }
    void decodesAtTheSizeAsked() {
        QFETCH(QSize, box);
        QFETCH(QSize, decoded);
        testing::TemporaryCurrentDir dir;
        QImage picture(400, 300, QImage::Format_RGB32);
        picture.fill(Qt::darkGreen);
        QVERIFY(picture.save(QStringLiteral("picture.jpg")));
        const DecodeSize shrink = [box](QSize own) { return shrunkToBox(own, box); };
        const auto read =
            readPicture(QStringLiteral("picture.jpg"), box.isValid() ? shrink : DecodeSize());
        QVERIFY(read);
        QCOMPARE(read->ownPixels, QSize(400, 300));
        QCOMPARE(read->image.size(), decoded);
        QCOMPARE(readPictureSize(QStringLiteral("picture.jpg")), std::optional(QSize(400, 300)));
    }

    // Only the part of the picture that lands on the surface is read, no finer than it is shown
    // there. The picture's left half is red and its right half blue.
    void readsThePartOnTheSurface_data() {
        QTest::addColumn<QRectF>("target");
        QTest::addColumn<QRectF>("on");
        QTest::addColumn<QSize>("decoded");
        QTest::addColumn<QColor>("colour");
        QTest::newRow("left half at its own size")
            << QRectF(0, 0, 400, 300) << QRectF(0, 0, 200, 300) << QSize(200, 300)
            << QColor(Qt::red);
        QTest::newRow("right half, shrunk and shifted")
            << QRectF(-100, 0, 200, 150) << QRectF(0, 0, 100, 150) << QSize(100, 150)
            << QColor(Qt::blue);
        QTest::newRow("off the surface")
            << QRectF(300, 0, 400, 300) << QRectF() << QSize(0, 0) << QColor();
    }
    void readsThePartOnTheSurface() {
        QFETCH(QRectF, target);
        QFETCH(QRectF, on);
        QFETCH(QSize, decoded);
        QFETCH(QColor, colour);
        testing::TemporaryCurrentDir dir;
        QImage picture(400, 300, QImage::Format_RGB32);
        picture.fill(Qt::red);
        for (int y = 0; y < 300; ++y)
            for (int x = 200; x < 400; ++x)
                picture.setPixel(x, y, qRgb(0, 0, 255));
        QVERIFY(picture.save(QStringLiteral("halves.png")));
        const auto part = readPicturePart(QStringLiteral("halves.png"), target, QSize(200, 300));
        QVERIFY(part);
        QCOMPARE(part->image.size(), decoded);
        QCOMPARE(part->image.isNull(), decoded.isEmpty());
        if (!decoded.isEmpty()) {
            QCOMPARE(part->on, on);
            QCOMPARE(part->image.pixelColor(0, 0), colour);
            QCOMPARE(part->image.pixelColor(decoded.width() - 1, decoded.height() - 1), colour);
        }
    }

    // Nothing but a regular file holding a picture is read; a pipe is never opened for reading.
    void readsOnlyRegularPictureFiles() {
        testing::TemporaryCurrentDir dir;
        QCOMPARE(::mkfifo("pipe.jpg", 0600), 0);
        QVERIFY(QDir().mkdir(QStringLiteral("folder.jpg")));
        QFile text(QStringLiteral("text.jpg"));
        QVERIFY(text.open(QIODevice::WriteOnly) && text.write("not a picture") > 0);
        text.close();
        for (const char* name : {"pipe.jpg", "folder.jpg", "text.jpg", "missing.jpg"}) {
            QVERIFY2(!readPicture(QLatin1String(name)), name);
            QVERIFY2(!readPictureSize(QLatin1String(name)), name);
        }
    }
};

REGISTER_SUITE(PictureFileTest);
#include "test_picture_file.moc"
