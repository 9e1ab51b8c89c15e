#include "designer/widgets/page_save.h"
#include "designer/widgets/save_canvas_window.h"
#include "designer_world.h"
#include "platform/widgets/vbcolor_qt.h"
#include "tests/support/suites.h"

#include <QDir>
#include <QFile>
#include <QImageReader>
#include <QScopeGuard>
#include <QTimer>

using designer::Form10;
using platform::Answer;

namespace {

QByteArray contents(const QString& path) {
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// A picture file that holds no picture.
QString brokenPicture(const testing::DesignerWorld& world) {
    const QString path = world.h.path(QStringLiteral("broken.jpg"));
    QFile f(path);
    f.open(QIODevice::WriteOnly);
    f.write("not a picture");
    return path;
}

// The colour the slot's picture decodes to (a JPEG of one colour may be off by a step).
QColor pictureColour(const testing::DesignerWorld& world) {
    return QImage(world.h.state.ImagePaths[12]).pixelColor(5, 5);
}

// Where the 600 x 400 picture of slot 12 lies on an A4 page at 96 dots an inch: 240 twips in
// from the frame's corner, at its own size.
const QRect PictureOnPage(51, 51, 600, 400);

// The picture fills `r` on the page: its colour just inside two opposite corners, the page's
// own colour just outside them.
void showsPictureIn(const QImage& page, QRect r, QColor picture, QColor paper) {
    const QPoint in(4, 4);
    QCOMPARE(page.pixelColor(r.topLeft() + in), picture);
    QCOMPARE(page.pixelColor(r.bottomRight() - in), picture);
    QCOMPARE(page.pixelColor(r.topLeft() - in), paper);
    QCOMPARE(page.pixelColor(r.bottomRight() + in), paper);
}

bool asked(const testing::DesignerWorld& world, const QString& title, const QString& part) {
    for (const auto& a : world.h.dialogs.asked)
        if (a.title == title && a.text.contains(part))
            return true;
    return false;
}

} // namespace

class TestForm8Output : public QObject {
    Q_OBJECT
private slots:
    void fileNames_data() {
        QTest::addColumn<int>("year");
        QTest::addColumn<int>("slot");
        QTest::addColumn<QString>("name");
        QTest::newRow("slot 3") << 2026 << 3 << "VD202603.BMP";
        QTest::newRow("slot 12") << 2026 << 12 << "VD202612.BMP";
        QTest::newRow("year 999") << 999 << 21 << "VD99921.BMP";
    }
    void fileNames() {
        QFETCH(int, year);
        QFETCH(int, slot);
        QFETCH(QString, name);
        QCOMPARE(designer::savedPageName(qint16(year), qint16(slot)), name);
    }

    // A saved page prints on a sheet of A4 whatever its pixels: its resolution says so.
    void bitmapPrintsAtA4_data() {
        QTest::addColumn<QSize>("pixels");
        QTest::newRow("the paper at 96 dots an inch") << QSize(794, 1123);
        QTest::newRow("the A4 page") << QSize(1385, 1958);
        QTest::newRow("a small page") << QSize(200, 283);
    }
    void bitmapPrintsAtA4() {
        QFETCH(QSize, pixels);
        QImage page(pixels, QImage::Format_RGB32);
        page.fill(Qt::white);
        const QImage saved = QImage::fromData(designer::bitmapBytes(page), "BMP");
        QCOMPARE(saved.size(), pixels);
        QCOMPARE(qRound(saved.width() * 1000.0 / saved.dotsPerMeterX()), 210);
        QCOMPARE(qRound(saved.height() * 1000.0 / saved.dotsPerMeterY()), 297);
    }

    // The page is composed on the canvas and written as a 24-bit bitmap, replacing an older
    // file of the same name.
    void saveWritesTheCanvasAsABitmap() {
        testing::DesignerWorld world;
        designer::Form8* w = world.shown(12);
        const QString file = world.h.path(QStringLiteral("VD202612.BMP"));
        QFile old(file);
        QVERIFY(old.open(QIODevice::WriteOnly) && old.write("old") == 3);
        old.close();
        QTest::mouseClick(w->SSCommand8, Qt::LeftButton);
        QCOMPARE(world.h.dialogs.asked.size(), 3);
        QCOMPARE(world.h.dialogs.asked[0].text, QStringLiteral("　　保存イメージを作成しますか？"));
        QCOMPARE(world.h.dialogs.asked[1].text, QStringLiteral("　　保存しますか？"));
        QCOMPARE(world.h.dialogs.asked[1].title, QStringLiteral("保存"));
        // The file written is announced by its name.
        QCOMPARE(world.h.dialogs.asked[2].text, file + QStringLiteral(" に保存しました。"));
        QCOMPARE(world.h.dialogs.asked[2].title, QStringLiteral("保存"));
        const QByteArray bytes = contents(file);
        QCOMPARE(bytes.left(2), QByteArray("BM"));
        QCOMPARE(int(uchar(bytes[28])), 24);
        const QImage saved = QImage::fromData(bytes, "BMP");
        auto* canvas = world.h.windows->find<Form10>();
        QVERIFY(canvas && canvas->isVisible());
        QCOMPARE(canvas->caption(), QStringLiteral("保存イメージ"));
        QCOMPARE(saved, canvas->page().convertToFormat(QImage::Format_RGB32));
        // With "A4" off the page is as wide as the paper and the picture keeps its pixels.
        QCOMPARE(saved.size(), QSize(794, 1123));
        showsPictureIn(saved, PictureOnPage, pictureColour(world),
                       platform::toQColor(platform::colors::WindowBackground));
        // The canvas goes with the designer.
        QTest::mouseClick(w->SSCommand3, Qt::LeftButton);
        QVERIFY(!world.h.windows->isLoaded<Form10>());
    }

    // A photograph too large to decode whole is saved and printed all the same: only the part
    // of it that lies on the page is read.
    void readsOnlyThePictureOnThePage_data() {
        QTest::addColumn<bool>("print");
        QTest::newRow("保存") << false;
        QTest::newRow("印刷") << true;
    }
    void readsOnlyThePictureOnThePage() {
        QFETCH(bool, print);
        testing::DesignerWorld world;
        world.h.state.ImagePaths[12] =
            world.picture(QStringLiteral("large.jpg"), QSize(3000, 2000));
        const QColor colour = pictureColour(world);
        const int limit = QImageReader::allocationLimit();
        QImageReader::setAllocationLimit(16);
        const auto restore = qScopeGuard([limit] { QImageReader::setAllocationLimit(limit); });
        designer::Form8* w = world.shown(12);
        QTest::mouseClick(print ? w->SSCommand2 : w->SSCommand8, Qt::LeftButton);
        const QImage page =
            print ? world.h.printer.documents.value(0).pages.value(0)
                  : QImage::fromData(contents(world.h.path(QStringLiteral("VD202612.BMP"))), "BMP");
        QVERIFY2(!page.isNull(), qPrintable(world.h.dialogs.asked.last().text));
        QCOMPARE(page.size(), QSize(794, 1123));
        // The picture runs from its corner past the page's right and bottom edges.
        QCOMPARE(page.pixelColor(PictureOnPage.topLeft() + QPoint(4, 4)), colour);
        QCOMPARE(page.pixelColor(790, 1119), colour);
        QVERIFY(page.pixelColor(PictureOnPage.topLeft() - QPoint(4, 4)) != colour);
    }

    void cancelAtEitherQuestionWritesNothing_data() {
        QTest::addColumn<int>("cancelAt");
        QTest::newRow("composing") << 0;
        QTest::newRow("saving") << 1;
    }
    void cancelAtEitherQuestionWritesNothing() {
        QFETCH(int, cancelAt);
        testing::DesignerWorld world;
        designer::Form8* w = world.shown(12);
        if (cancelAt == 1)
            world.h.dialogs.answers << Answer::Ok;
        world.h.dialogs.answers << Answer::Cancel;
        QTest::mouseClick(w->SSCommand8, Qt::LeftButton);
        QCOMPARE(world.h.dialogs.asked.size(), cancelAt + 1);
        QCOMPARE(world.h.windows->isLoaded<Form10>(), cancelAt == 1);
        QVERIFY(!QFile::exists(world.h.path(QStringLiteral("VD202612.BMP"))));
    }

    // Each failure is told in a message titled "エラー" and no file is written.
    void failedSavesSaySo_data() {
        QTest::addColumn<QString>("failure");
        QTest::addColumn<QString>("told");
        QTest::newRow("no slot selected") << "no slot"
                                          << "選ばれていません";
        QTest::newRow("picture gone") << "gone"
                                      << "december.jpg";
        QTest::newRow("picture unreadable") << "broken"
                                            << "december.jpg";
        QTest::newRow("the name is a folder") << "folder"
                                              << "VD202612.BMP";
        // A picture shrunk far below its own size asks for a page wider than 32767 twips.
        QTest::newRow("page too large") << "shrunk"
                                        << "大きすぎます";
    }
    void failedSavesSaySo() {
        QFETCH(QString, failure);
        QFETCH(QString, told);
        testing::DesignerWorld world;
        designer::Form8* w = world.shown(failure == u"no slot" ? 0 : 12);
        const QString picture = world.h.state.ImagePaths[12];
        if (failure == u"gone")
            QVERIFY(QFile::remove(picture));
        if (failure == u"broken") {
            QFile::remove(picture);
            QVERIFY(QFile::rename(brokenPicture(world), picture));
        }
        for (int step = 0; failure == u"shrunk" && step < 30; ++step)
            emit w->SpinButton1->SpinDown();
        if (failure == u"folder")
            QVERIFY(QDir(world.h.current.path()).mkdir(QStringLiteral("VD202612.BMP")));
        QTest::mouseClick(w->SSCommand8, Qt::LeftButton);
        QVERIFY2(asked(world, QStringLiteral("エラー"), told),
                 qPrintable(world.h.dialogs.asked.last().text));
        QVERIFY(!QFileInfo(world.h.path(QStringLiteral("VD202612.BMP"))).isFile());
    }

    void printSendsOnePage() {
        testing::DesignerWorld world;
        designer::Form8* w = world.shown(12);
        QTest::mouseClick(w->SSCommand2, Qt::LeftButton);
        QCOMPARE(world.h.dialogs.asked[0].text, QStringLiteral("　　印刷しますか？"));
        QCOMPARE(world.h.dialogs.asked[0].title, QStringLiteral("印刷"));
        QCOMPARE(world.h.printer.documents.size(), 1);
        const QImage page = world.h.printer.documents[0].pages.value(0);
        QCOMPARE(page.size(), QSize(794, 1123)); // A4 at the test printer's 96 dots an inch
        showsPictureIn(page, PictureOnPage, pictureColour(world), Qt::white);
    }

    // A click while the page is being made: "停止" ends the job and nothing reaches the
    // printer, the next "印刷" prints again; "印刷" again does nothing, the job goes on.
    void clicksDuringAPrintJob_data() {
        QTest::addColumn<QString>("button");
        QTest::addColumn<int>("printed");
        QTest::newRow("停止") << "SSCommand5" << 0;
        QTest::newRow("印刷") << "SSCommand2" << 1;
    }
    void clicksDuringAPrintJob() {
        QFETCH(QString, button);
        QFETCH(int, printed);
        testing::DesignerWorld world;
        designer::Form8* w = world.shown(12);
        auto* during = w->findChild<QWidget*>(button);
        QTimer::singleShot(0, w, [during] { QTest::mouseClick(during, Qt::LeftButton); });
        QTest::mouseClick(w->SSCommand2, Qt::LeftButton);
        QCOMPARE(world.h.printer.documents.size(), printed);
        QCOMPARE(world.h.dialogs.asked.size(), 1);
        QTest::mouseClick(w->SSCommand2, Qt::LeftButton);
        QCOMPARE(world.h.printer.documents.size(), printed + 1);
    }

    void printStopsWithoutAnything_data() {
        QTest::addColumn<bool>("brokenPicture");
        QTest::newRow("cancelled") << false;
        QTest::newRow("picture failed at 表示") << true;
    }
    void printStopsWithoutAnything() {
        QFETCH(bool, brokenPicture);
        testing::DesignerWorld world;
        if (brokenPicture)
            world.h.state.ImagePaths[12] = ::brokenPicture(world);
        designer::Form8* w = world.shown(12);
        if (!brokenPicture)
            world.h.dialogs.answers << Answer::Cancel;
        QTest::mouseClick(w->SSCommand2, Qt::LeftButton);
        QVERIFY(world.h.printer.documents.isEmpty());
        QCOMPARE(asked(world, QStringLiteral("印刷情報"),
                       QStringLiteral("　画像が不正なので印刷を中止します")),
                 brokenPicture);
    }
};

REGISTER_SUITE(TestForm8Output);
#include "test_designer_window_output.moc"
