#include "platform/picture_view.h"
#include "tests/support/current_dir.h"
#include "tests/support/suites.h"

#include <QFile>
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
    // Stretched, the picture is decoded at the view's inside, again whenever the view is
    // resized, and at its own size when it is smaller than the view; unstretched, at its own
    // size.
    void decodesAtTheSizeShown() {
        testing::TemporaryCurrentDir dir;
        PictureView view;
        view.setFrameShape(QFrame::Box);
        view.resize(102, 52);
        QVERIFY(view.loadPicture(writeHalves(QStringLiteral("halves.bmp"))));
        QCOMPARE(view.pictureSize(), QSize(400, 300));
        QCOMPARE(view.decodedSize(), QSize(100, 50));
        view.resize(202, 152);
        view.grab();
        QCOMPARE(view.decodedSize(), QSize(200, 150));
        view.resize(602, 152);
        view.grab();
        QCOMPARE(view.decodedSize(), QSize(400, 300));
        view.resize(102, 52);
        view.setStretch(false);
        view.grab();
        QCOMPARE(view.decodedSize(), QSize(400, 300));
    }

    // The picture fills the inside of the frame, its halves where they belong.
    void paintsThePictureStretchedInsideTheFrame() {
        testing::TemporaryCurrentDir dir;
        PictureView view;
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
        // The file gone, a resized view keeps the picture it has.
        QVERIFY(QFile::remove(QStringLiteral("halves.bmp")));
        view.resize(200, 100);
        view.grab();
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
