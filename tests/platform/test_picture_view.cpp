#include "platform/picture_decoding/picture_file.h"
#include "platform/widgets/picture_view.h"
#include "tests/platform/jpeg_fixtures.h"
#include "tests/support/current_dir.h"
#include "tests/support/file_opens.h"
#include "tests/support/suites.h"

#include <QFile>
#include <QSaveFile>
#include <QSignalSpy>
#include <QTest>

using namespace platform;

namespace {

// A 400 × 300 picture, red on the left half and blue on the right, lossless.
QString writeHalves(const QString& name) {
    QImage picture(400, 300, QImage::Format_RGB32);
    picture.fill(Qt::red);
    for (int y = 0; y < picture.height(); ++y)
        for (int x = picture.width() / 2; x < picture.width(); ++x)
            picture.setPixelColor(x, y, Qt::blue);
    picture.save(name);
    return name;
}

// A 600 × 400 picture whose every pixel differs from its neighbours, in colour too, so that a
// pixel out of place or a JPEG decoded another way shows.
QImage busyPicture() {
    QImage picture(600, 400, QImage::Format_RGB32);
    for (int y = 0; y < picture.height(); ++y)
        for (int x = 0; x < picture.width(); ++x)
            picture.setPixel(x, y,
                             qRgb((x * 7 + y) & 0xFF, (y * 5 + x * 3) & 0xFF, (x ^ y) & 0xFF));
    return picture;
}

// Whether the window shows the picture, as decoded whole, where the view at its own size puts
// it: the view's inside from `inside` on, in window coordinates, its top left picture pixel at
// `corner`.
bool showsPictureAt(const QImage& window, const QImage& whole, const QRect& inside, QPoint corner) {
    const QRect seen = inside.intersected(window.rect());
    for (int y = seen.top(); y <= seen.bottom(); ++y)
        for (int x = seen.left(); x <= seen.right(); ++x)
            if (window.pixel(x, y) != whole.pixel(x - corner.x(), y - corner.y())) {
                qWarning("window pixel %d,%d differs", x, y);
                return false;
            }
    return true;
}

// A view receiving the presses its picture lets through.
class Window : public QWidget {
public:
    int presses = 0;

protected:
    void mousePressEvent(QMouseEvent*) override { ++presses; }
};

} // namespace

class PictureViewTest : public QObject {
    Q_OBJECT
private slots:
    void decodeSizes_data() {
        QTest::addColumn<DecodeAt>("at");
        QTest::addColumn<QSize>("own");
        QTest::addColumn<QSize>("decoded");
        // A view of 202 × 102 pixels with a frame of one pixel; a working copy of 1024 pixels.
        QTest::newRow("inside") << DecodeAt::Inside << QSize(400, 300) << QSize(200, 100);
        QTest::newRow("inside, narrower picture")
            << DecodeAt::Inside << QSize(80, 300) << QSize(80, 100);
        QTest::newRow("outside") << DecodeAt::Outside << QSize(400, 300) << QSize(202, 102);
        QTest::newRow("width") << DecodeAt::Width << QSize(404, 300) << QSize(202, 150);
        QTest::newRow("width, half up") << DecodeAt::Width << QSize(404, 301) << QSize(202, 151);
        QTest::newRow("width, never below a pixel")
            << DecodeAt::Width << QSize(2020, 1) << QSize(202, 1);
        QTest::newRow("width, narrower picture")
            << DecodeAt::Width << QSize(150, 300) << QSize(150, 300);
        QTest::newRow("limit, wide") << DecodeAt::Limit << QSize(2048, 1000) << QSize(1024, 500);
        QTest::newRow("limit, tall") << DecodeAt::Limit << QSize(1000, 3000) << QSize(341, 1024);
        QTest::newRow("limit, within") << DecodeAt::Limit << QSize(1024, 700) << QSize(1024, 700);
    }
    void decodeSizes() {
        QFETCH(DecodeAt, at);
        QFETCH(QSize, own);
        QFETCH(QSize, decoded);
        QCOMPARE(decodeSizeFor(at, own, QSize(200, 100), QSize(202, 102), QSize(1024, 1024)),
                 decoded);
    }

    // A stretched picture is decoded again only where the view outgrows it, then for the whole
    // new size; shown at its own size it is decoded whole.
    void decodesAgainWhenOutgrown() {
        testing::TemporaryCurrentDir dir;
        PictureView view;
        view.setFrameShape(QFrame::Box);
        view.setGeometry(0, 0, 102, 52);
        QVERIFY(view.loadPicture(writeHalves(QStringLiteral("halves.bmp"))));
        QCOMPARE(view.pictureSize(), QSize(400, 300));
        QCOMPARE(view.decodedSize(), QSize(100, 50));
        view.place(QRect(0, 0, 62, 32));
        QCOMPARE(view.decodedSize(), QSize(100, 50));
        view.place(QRect(0, 0, 82, 152));
        QCOMPARE(view.decodedSize(), QSize(80, 150));
        view.place(QRect(0, 0, 602, 152));
        QCOMPARE(view.decodedSize(), QSize(400, 150));
    }

    // The same file, unchanged, is decoded once for the way it is shown; a file changed since,
    // or another way of showing it, is decoded anew.
    void decodesAFileOnceUntilItChanges() {
        testing::TemporaryCurrentDir dir;
        testing::FileOpens opens(dir.path());
        QVERIFY(opens.valid());
        const QString halves = writeHalves(QStringLiteral("halves.bmp"));
        PictureView view;
        view.resize(100, 50);
        opens.take();
        for (bool stretch : {true, false}) {
            view.setStretch(stretch);
            QVERIFY(view.loadPicture(halves));
            QVERIFY(view.loadPicture(halves));
            QVERIFY2(opens.take().count(QStringLiteral("halves.bmp")) >= 1, "first load");
            QVERIFY(view.loadPicture(halves));
            QCOMPARE(opens.take(), QStringList());
        }
        QImage green(400, 300, QImage::Format_RGB32);
        green.fill(Qt::green);
        QSaveFile replaced(halves);
        QVERIFY(replaced.open(QIODevice::WriteOnly) && green.save(&replaced, "BMP") &&
                replaced.commit());
        opens.take();
        QVERIFY(view.loadPicture(halves));
        QVERIFY(opens.take().contains(QStringLiteral("halves.bmp")));
        QCOMPARE(view.grab().toImage().pixelColor(10, 10), QColor(Qt::green));
    }

    void ownSizeShowsWhatTheWholePictureWould_data() {
        QTest::addColumn<QString>("name");
        QTest::newRow("bitmap") << QStringLiteral("busy.bmp");
        QTest::newRow("png") << QStringLiteral("busy.png");
        QTest::newRow("jpeg") << QStringLiteral("busy.jpg");
        QTest::newRow("progressive jpeg") << QStringLiteral("progressive.jpg");
    }
    // At its own size the view decodes only the part of the picture its window shows, and that
    // part is what the whole picture shows there; a move brings another part into sight.
    void ownSizeShowsWhatTheWholePictureWould() {
        QFETCH(QString, name);
        testing::TemporaryCurrentDir dir;
        const QImage picture = busyPicture();
        QFile jpeg(QStringLiteral("busy.jpg"));
        QVERIFY(jpeg.open(QIODevice::WriteOnly) && jpeg.write(testing::jpegBytes(picture)) > 0);
        jpeg.close();
        QFile progressive(QStringLiteral("progressive.jpg"));
        QVERIFY(progressive.open(QIODevice::WriteOnly) &&
                progressive.write(testing::jpegBytes(picture, true)) > 0);
        progressive.close();
        QVERIFY(picture.save(QStringLiteral("busy.bmp")) &&
                picture.save(QStringLiteral("busy.png")));
        const auto whole = readPicture(name);
        QVERIFY(whole);

        QWidget window;
        window.resize(250, 150);
        auto* view = new PictureView(&window);
        view->setFrameStyle(QFrame::Box | QFrame::Plain);
        view->setStretch(false);
        view->setGeometry(40, 30, 600, 400);
        QVERIFY(view->loadPicture(name));
        QCOMPARE(view->pictureSize(), QSize(600, 400));
        QVERIFY(view->decodedSize().width() <= 250 && view->decodedSize().height() <= 150);
        QVERIFY(showsPictureAt(window.grab().toImage(), whole->image, QRect(41, 31, 598, 398),
                               QPoint(41, 30)));
        view->move(-300, -200);
        QVERIFY(showsPictureAt(window.grab().toImage(), whole->image, QRect(-299, -199, 598, 398),
                               QPoint(-299, -200)));
        QVERIFY(view->decodedSize().width() <= 250 && view->decodedSize().height() <= 150);
        // A picture that cannot be read keeps the one shown.
        QVERIFY(!view->loadPicture(QStringLiteral("missing.bmp")));
        QCOMPARE(view->pictureSize(), QSize(600, 400));
    }

    // Another way of showing lets go of the pixels held for the old one: a view back from its
    // own size to stretched, placed smaller, holds no more than its new size.
    void anotherWayOfShowingLetsGoOfThePixels() {
        testing::TemporaryCurrentDir dir;
        PictureView view;
        view.setGeometry(0, 0, 400, 300);
        view.setStretch(false);
        QVERIFY(view.loadPicture(writeHalves(QStringLiteral("halves.bmp"))));
        view.grab();
        QCOMPARE(view.decodedSize(), QSize(400, 300));
        view.setStretch(true);
        view.place(QRect(0, 0, 100, 50));
        QCOMPARE(view.decodedSize(), QSize(100, 50));
    }

    void paintsThePictureStretchedInsideTheFrame_data() {
        QTest::addColumn<Scaling>("scaling");
        QTest::newRow("averaged") << Scaling::Averaged;
        QTest::newRow("bilinear") << Scaling::Bilinear;
    }
    // The picture fills the inside of the frame, its halves where they belong.
    void paintsThePictureStretchedInsideTheFrame() {
        QFETCH(Scaling, scaling);
        testing::TemporaryCurrentDir dir;
        PictureView view;
        view.setScaling(scaling);
        view.setFrameStyle(QFrame::Box | QFrame::Plain);
        view.resize(82, 42);
        QVERIFY(view.loadPicture(writeHalves(QStringLiteral("halves.bmp"))));
        const QImage shown = view.grab().toImage();
        QCOMPARE(shown.pixelColor(1, 1), QColor(Qt::red));
        QCOMPARE(shown.pixelColor(20, 20), QColor(Qt::red));
        QCOMPARE(shown.pixelColor(60, 20), QColor(Qt::blue));
        QCOMPARE(shown.pixelColor(80, 40), QColor(Qt::blue));
        QCOMPARE(shown.pixelColor(0, 0), view.palette().color(QPalette::WindowText));
    }

    // At its own size the picture is shown inside the frame, which stays whole around it.
    void ownSizeKeepsTheFrame() {
        testing::TemporaryCurrentDir dir;
        PictureView view;
        view.setFrameStyle(QFrame::Box | QFrame::Plain);
        view.setStretch(false);
        view.resize(400, 300);
        QVERIFY(view.loadPicture(writeHalves(QStringLiteral("halves.bmp"))));
        const QImage shown = view.grab().toImage();
        const QColor frame = view.palette().color(QPalette::WindowText);
        for (const QPoint at : {QPoint(100, 0), QPoint(300, 299), QPoint(399, 150)})
            QCOMPARE(shown.pixelColor(at), frame);
        QCOMPARE(shown.pixelColor(1, 1), QColor(Qt::red));
        QCOMPARE(shown.pixelColor(398, 298), QColor(Qt::blue));
    }

    // A file that cannot be read leaves the picture shown; an empty path empties the view.
    void keepsThePictureWhenAFileCannotBeRead() {
        testing::TemporaryCurrentDir dir;
        PictureView view;
        view.resize(100, 50);
        QVERIFY(view.loadPicture(writeHalves(QStringLiteral("halves.bmp"))));
        QFile text(QStringLiteral("text.bmp"));
        QVERIFY(text.open(QIODevice::WriteOnly) && text.write("not a picture") > 0);
        text.close();
        for (const char* name : {"text.bmp", "missing.bmp"}) {
            QVERIFY2(!view.loadPicture(QLatin1String(name)), name);
            QCOMPARE(view.pictureSize(), QSize(400, 300));
        }
        // The file gone, a view grown keeps the picture it has.
        QVERIFY(QFile::remove(QStringLiteral("halves.bmp")));
        view.place(QRect(0, 0, 200, 100));
        QCOMPARE(view.decodedSize(), QSize(100, 50));
        QVERIFY(view.loadPicture(QString()));
        QVERIFY(!view.hasPicture());
    }

    // A press is reported and still reaches the window beneath; a left double-click is
    // reported as such.
    void reportsTheMouse() {
        Window window;
        window.resize(100, 100);
        auto* view = new PictureView(&window);
        view->resize(50, 50);
        QSignalSpy down(view, &PictureView::MouseDown);
        QSignalSpy doubled(view, &PictureView::DblClick);
        QTest::mousePress(view, Qt::RightButton);
        QCOMPARE(down.count(), 1);
        QCOMPARE(down.first().first().value<Qt::MouseButton>(), Qt::RightButton);
        QCOMPARE(window.presses, 1);
        QTest::mouseDClick(view, Qt::LeftButton);
        QCOMPARE(doubled.count(), 1);
    }
};

REGISTER_SUITE(PictureViewTest);
#include "test_picture_view.moc"
