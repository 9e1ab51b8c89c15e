/*
 * Writes small pictures into a temporary current directory and reads them back through
 * readPicture, readPictureSize and readPicturePart, checking the decoded size, where a part lands
 * on the surface, and which colours survive. The size and part rows run for JPEG and PNG alike, so
 * both decoders must give the same answers. Other slots cover inverted CMYK JPEGs and paths that
 * are not regular picture files. Each slot writes its own files, so no rows share state.
 */
#include "platform/picture_decoding/picture_file.h"
#include "tests/platform/jpeg_fixtures.h"
#include "tests/support/current_dir.h"
#include "tests/support/suites.h"

#include <QDir>
#include <QTest>

#include <sys/stat.h>

using namespace platform;

class PictureFileTest : public QObject {
    Q_OBJECT
private slots:
    // A picture is decoded no larger than the box in either direction, since the box
    // stretches it anyway; with an empty box or no decode size, at its own size. The own size
    // is reported either way, and the colours survive the shrinking.
    void decodesAtTheSizeAsked_data() {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QSize>("box");
        QTest::addColumn<QSize>("decoded");
        for (const char* name : {"picture.jpg", "picture.png"}) {
            // Adds a row named after both the file and the case, with the file name already in its
            // first column, so each call below only appends the box and the expected size.
            const auto row = [name](const char* what) -> QTestData& {
                return QTest::addRow("%s, %s", name, what) << QString::fromLatin1(name);
            };
            row("larger both ways") << QSize(100, 50) << QSize(100, 50);
            // Each side is expected to be capped separately at the picture's own: the width 500
            // becomes 400, while the height 50 is kept.
            row("narrower only") << QSize(500, 50) << QSize(400, 50);
            row("shorter only") << QSize(7, 900) << QSize(7, 300);
            row("odd sizes") << QSize(399, 37) << QSize(399, 37);
            // A 0 × 0 size is still valid, so shrunkToBox is used, yet the own 400 × 300 is
            // expected.
            row("empty box") << QSize(0, 0) << QSize(400, 300);
            // A −1 × −1 size is invalid, so an empty DecodeSize is passed, which reads the picture
            // at its own size.
            row("no decode size") << QSize(-1, -1) << QSize(400, 300);
        }
    }
    void decodesAtTheSizeAsked() {
        QFETCH(QString, name);
        QFETCH(QSize, box);
        QFETCH(QSize, decoded);
        testing::TemporaryCurrentDir dir;
        QImage picture(400, 300, QImage::Format_RGB32);
        picture.fill(QColor(0, 100, 200));
        QVERIFY(picture.save(name));
        const DecodeSize shrink = [box](QSize own) { return shrunkToBox(own, box); };
        const auto read = readPicture(name, box.isValid() ? shrink : DecodeSize());
        QVERIFY(read);
        QCOMPARE(read->ownPixels, QSize(400, 300));
        QCOMPARE(read->image.size(), decoded);
        // nearColour rather than an exact match, since the JPEG rows are lossy.
        QVERIFY(testing::nearColour(read->image.pixel(decoded.width() - 1, decoded.height() - 1),
                                    qRgb(0, 100, 200)));
        QCOMPARE(readPictureSize(name), std::optional(QSize(400, 300)));
    }

    // The decode is at the size the reader asks for, smaller or larger than the picture.
    void decodesJpegAtAnySize_data() {
        QTest::addColumn<QSize>("asked");
        // 400 / 8 = 50 and 300 / 8 = 37.5, so this is an eighth rounded up; the next row sits one
        // pixel under it on each side.
        QTest::newRow("an eighth") << QSize(50, 38);
        QTest::newRow("just under an eighth") << QSize(49, 37);
        QTest::newRow("one row") << QSize(400, 1);
        QTest::newRow("one column") << QSize(1, 300);
        QTest::newRow("stretched") << QSize(800, 20);
        QTest::newRow("larger") << QSize(1000, 700);
    }
    void decodesJpegAtAnySize() {
        QFETCH(QSize, asked);
        testing::TemporaryCurrentDir dir;
        QImage picture(400, 300, QImage::Format_RGB32);
        picture.fill(QColor(0, 100, 200));
        QVERIFY(picture.save(QStringLiteral("picture.jpg")));
        const auto read =
            readPicture(QStringLiteral("picture.jpg"), [asked](QSize) { return asked; });
        QVERIFY(read);
        QCOMPARE(read->image.size(), asked);
    }

    // Only the part of the picture that lands on the surface is read, no finer than it is shown
    // there. The picture's left half is red and its right half blue.
    void readsThePartOnTheSurface_data() {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QRectF>("target");
        QTest::addColumn<QRectF>("on");
        QTest::addColumn<QSize>("decoded");
        QTest::addColumn<QRgb>("colour");
        for (const char* name : {"halves.png", "halves.jpg"}) {
            const auto row = [name](const char* what) -> QTestData& {
                return QTest::addRow("%s, %s", name, what) << QString::fromLatin1(name);
            };
            // The surface is 200 × 300 and the picture is drawn at its own size, so the surface
            // holds only picture x 0 to 200, the red half.
            row("left half at its own size") << QRectF(0, 0, 400, 300) << QRectF(0, 0, 200, 300)
                                             << QSize(200, 300) << qRgb(255, 0, 0);
            // At half scale and shifted left by 100, picture x 200 to 400 lands on surface x 0 to
            // 100, so only the blue half is read, at 100 × 150.
            row("right half, shrunk and shifted")
                << QRectF(-100, 0, 200, 150) << QRectF(0, 0, 100, 150) << QSize(100, 150)
                << qRgb(0, 0, 255);
            // Stretched to 800 wide, the 200 pixel surface shows picture columns 0 to 100, and 100
            // columns are expected rather than 200, no finer than the picture has.
            row("stretched wider than the picture")
                << QRectF(0, 0, 800, 150) << QRectF(0, 0, 200, 150) << QSize(100, 150)
                << qRgb(255, 0, 0);
            // The target starts at x 300, past the surface's width of 200, so a null image and an
            // empty `on` are expected.
            row("off the surface")
                << QRectF(300, 0, 400, 300) << QRectF() << QSize(0, 0) << QRgb(0);
        }
    }
    void readsThePartOnTheSurface() {
        QFETCH(QString, name);
        QFETCH(QRectF, target);
        QFETCH(QRectF, on);
        QFETCH(QSize, decoded);
        QFETCH(QRgb, colour);
        testing::TemporaryCurrentDir dir;
        QImage picture(400, 300, QImage::Format_RGB32);
        picture.fill(Qt::red);
        for (int y = 0; y < 300; ++y)
            for (int x = 200; x < 400; ++x)
                picture.setPixel(x, y, qRgb(0, 0, 255));
        QVERIFY(picture.save(name));
        const auto part = readPicturePart(name, target, QSize(200, 300));
        QVERIFY(part);
        QCOMPARE(part->image.size(), decoded);
        // An empty expected size stands for a null image, and only then are the position and
        // colour checks skipped.
        QCOMPARE(part->image.isNull(), decoded.isEmpty());
        if (!decoded.isEmpty()) {
            QCOMPARE(part->on, on);
            QVERIFY(testing::nearColour(part->image.pixel(0, 0), colour));
            QVERIFY(testing::nearColour(
                part->image.pixel(decoded.width() - 1, decoded.height() - 1), colour));
        }
    }

    // CMYK photographs, inverted as Adobe's programs write them, show in their colours.
    void readsCmykJpegs_data() {
        QTest::addColumn<QList<uchar>>("cmyk");
        QTest::addColumn<QRgb>("colour");
        QTest::newRow("no black") << QList<uchar>{200, 100, 50, 255} << qRgb(200, 100, 50);
        // The stored values are inverted, so each channel is expected to be the stored value
        // scaled by the black one: 200 × 128 / 255 ≈ 100, then 50 and 25.
        QTest::newRow("half black") << QList<uchar>{200, 100, 50, 128} << qRgb(100, 50, 25);
    }
    void readsCmykJpegs() {
        QFETCH(QList<uchar>, cmyk);
        QFETCH(QRgb, colour);
        testing::TemporaryCurrentDir dir;
        QFile file(QStringLiteral("cmyk.jpg"));
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(testing::cmykJpegBytes(QSize(40, 30), {cmyk[0], cmyk[1], cmyk[2], cmyk[3]}));
        file.close();
        const auto read = readPicture(file.fileName(), [](QSize) { return QSize(20, 15); });
        QVERIFY(read);
        QCOMPARE(read->image.size(), QSize(20, 15));
        // On failure the message names the colour actually read.
        QVERIFY2(testing::nearColour(read->image.pixel(10, 7), colour),
                 qPrintable(QColor(read->image.pixel(10, 7)).name()));
    }

    // Nothing but a regular file holding a picture is read; a pipe is never opened for reading.
    void readsOnlyRegularPictureFiles() {
        testing::TemporaryCurrentDir dir;
        // With no writer, opening a FIFO for reading blocks, so a reader that opened it would hang
        // this test instead of failing it.
        QCOMPARE(::mkfifo("pipe.jpg", 0600), 0);
        QVERIFY(QDir().mkdir(QStringLiteral("folder.jpg")));
        QFile text(QStringLiteral("text.jpg"));
        QVERIFY(text.open(QIODevice::WriteOnly) && text.write("not a picture") > 0);
        text.close();
        // missing.jpg is never created and stands for a path that does not exist; every name must
        // fail for the picture and for its size alike.
        for (const char* name : {"pipe.jpg", "folder.jpg", "text.jpg", "missing.jpg"}) {
            QVERIFY2(!readPicture(QLatin1String(name)), name);
            QVERIFY2(!readPictureSize(QLatin1String(name)), name);
        }
    }
};

REGISTER_SUITE(PictureFileTest);
#include "test_picture_file.moc"
