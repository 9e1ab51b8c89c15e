#include "platform/widgets/picture_view.h"
#include "tests/support/current_dir.h"
#include "tests/support/suites.h"

#include <QTest>

using namespace platform;

namespace {

// Columns one pixel wide, black and white in turn: drawn a picture pixel to a device pixel it
// stays striped; decoded at the view's logical size it turns grey, blown up to blocks.
QString writeColumns(const QString& name, QSize size) {
    QImage picture(size, QImage::Format_RGB32);
    for (int y = 0; y < size.height(); ++y)
        for (int x = 0; x < size.width(); ++x)
            picture.setPixel(x, y, x % 2 ? qRgb(255, 255, 255) : qRgb(0, 0, 0));
    picture.save(name);
    return name;
}

} // namespace

// Run at a scale of 2, as on a screen at 200 %: every view decodes and draws its picture at the
// screen's device pixels.
class PictureViewScaledTest : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { QCOMPARE(QWidget().devicePixelRatioF(), 2.0); }

    void decodesAtDevicePixels_data() {
        QTest::addColumn<DecodeAt>("at");
        QTest::addColumn<QSize>("decoded");
        // A view of 102 × 52 with a frame of one pixel, a 1000 × 800 picture, a working copy of
        // at most 64 × 64.
        QTest::newRow("inside") << DecodeAt::Inside << QSize(200, 100);
        QTest::newRow("outside") << DecodeAt::Outside << QSize(204, 104);
        QTest::newRow("width") << DecodeAt::Width << QSize(204, 163);
        QTest::newRow("limit") << DecodeAt::Limit << QSize(128, 102);
    }
    void decodesAtDevicePixels() {
        QFETCH(DecodeAt, at);
        testing::TemporaryCurrentDir dir;
        PictureView view;
        view.setFrameStyle(QFrame::Box | QFrame::Plain);
        view.setDecodeAt(at, QSize(64, 64));
        view.setGeometry(0, 0, 102, 52);
        QVERIFY(view.loadPicture(writeColumns(QStringLiteral("columns.bmp"), QSize(1000, 800))));
        QTEST(view.decodedSize(), "decoded");
    }

    void drawsEachPicturePixelOnADevicePixel_data() {
        QTest::addColumn<Scaling>("scaling");
        QTest::newRow("averaged") << Scaling::Averaged;
        QTest::newRow("bilinear") << Scaling::Bilinear;
    }
    void drawsEachPicturePixelOnADevicePixel() {
        QFETCH(Scaling, scaling);
        testing::TemporaryCurrentDir dir;
        PictureView view;
        view.setFrameStyle(QFrame::Box | QFrame::Plain);
        view.setScaling(scaling);
        view.setGeometry(0, 0, 102, 52);
        QVERIFY(view.loadPicture(writeColumns(QStringLiteral("columns.bmp"), QSize(200, 100))));
        const QImage shown = view.grab().toImage();
        QCOMPARE(shown.size(), QSize(204, 104));
        for (int x = 2; x < 202; ++x)
            QCOMPARE(shown.pixel(x, 50), (x - 2) % 2 ? qRgb(255, 255, 255) : qRgb(0, 0, 0));
    }
};

REGISTER_SUITE(PictureViewScaledTest);
#include "test_picture_view_scaled.moc"
