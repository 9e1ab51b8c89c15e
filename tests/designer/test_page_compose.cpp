#include "core/page_style.h"
#include "designer/core/month_layout.h"
#include "designer/core/printed_page.h"
#include "designer/widgets/page_compose.h"
#include "platform/widgets/fonts.h"
#include "platform/widgets/vbcolor_qt.h"
#include "tests/support/glyph_stems.h"
#include "tests/support/suites.h"

#include <QTest>

using namespace designer;
namespace colors = platform::colors;

namespace {

// December 2026 laid out with the built-in colours; 23 December (a Wednesday, cell 25) is
// collected as a holiday cell although the preview shows it black.
struct Fixture {
    Page page = designPage();
    core::PageStyle style;

    Fixture() {
        platform::installFontSubstitutions();
        style.StyleFontSize = {0, 24, 24, 24};
        LayoutMonth(page, style, 2026, 12, core::HolidayRules::Rules2000);
        style.HolidayCells[1] = 25;
        style.HolidayCellCount = 1;
        forEachCalendarText(page, [](PageText& t) {
            t.font.points = 20;
            t.width = 340;
            t.height = 220;
        });
        page.picture = {QString(), 1, 0, 0, FrameWidth / 2.0, FrameHeight / 2.0, 0, 0, 0};
    }
};

QImage filled(QColor c) {
    QImage image(60, 80, QImage::Format_RGB32);
    image.fill(c);
    return image;
}

// How many pixels of exactly `c` lie in a rectangle of the image.
int count(const QImage& image, QRect r, QColor c) {
    int n = 0;
    r &= image.rect();
    for (int y = r.top(); y <= r.bottom(); ++y)
        for (int x = r.left(); x <= r.right(); ++x)
            n += image.pixelColor(x, y) == c ? 1 : 0;
    return n;
}

// The box around a preview text on a page image that stretches the frame over it.
QRect around(const QImage& image, const PageText& t) {
    const double sx = double(image.width()) / FrameWidth;
    const double sy = double(image.height()) / FrameHeight;
    return QRectF(t.left * sx, t.top * sy, t.width * sx, t.height * sy).toAlignedRect();
}

QColor qt(platform::VbColor c) {
    return platform::toQColor(c);
}

// A4 at 10 pixels a millimetre.
const QSize Sheet(2100, 3000);

} // namespace

class TestPageCompose : public QObject {
    Q_OBJECT
private slots:
    void canvasFollowsPaperOrPicture() {
        Fixture f;
        f.page.A4Page = 1;
        const SaveCanvas a4 = saveCanvas(f.page, QSize(600, 400)).value();
        QCOMPARE(a4.pixels, QSize(794, 1123));
        QCOMPARE(a4.picture, QRect(0, 0, 397, 561)); // half the frame, half the paper

        // At the size 表示 gives it the picture keeps its pixels on a paper-wide page.
        f.page.A4Page = -1;
        f.page.picture.width = FrameWidth * 9000 / f.page.paper.width();
        f.page.picture.height = FrameHeight * 6000 / f.page.paper.height();
        const SaveCanvas own = saveCanvas(f.page, QSize(600, 400)).value();
        QCOMPARE(own.pixels, QSize(794, 1123));
        QCOMPARE(own.picture.size(), QSize(600, 400));
        // Shrinking the preview picture enlarges the page.
        f.page.picture.width *= 0.8;
        QCOMPARE(saveCanvas(f.page, QSize(600, 400))->pixels, QSize(992, 1403));
        // A page higher than 32767 twips is refused.
        f.page.picture.width /= 2;
        QVERIFY(!saveCanvas(f.page, QSize(600, 400)));
    }

    // Without "透明" texts stand in their boxes; empty day cells leave the picture alone.
    void opaqueTextsCopyTheirBoxes() {
        Fixture f;
        f.page.A4Page = 1;
        PageText& day = f.page.cells[3];   // "1"
        PageText& empty = f.page.cells[2]; // December 2026 starts on a Tuesday
        day.back = empty.back = colors::Yellow;
        day.top = empty.top = 200;
        day.left = 200;
        empty.left = 900;
        const SaveCanvas c = saveCanvas(f.page, QSize(60, 80)).value();
        const QImage page = composeSavedPage(f.page, c, filled(Qt::cyan));
        QVERIFY(count(page, around(page, day), Qt::yellow) > 0);
        QCOMPARE(count(page, around(page, empty), Qt::yellow), 0);
        QCOMPARE(page.pixelColor(5, 5), QColor(Qt::cyan));
        QCOMPARE(page.pixelColor(700, 1100), qt(colors::WindowBackground));
    }

    // With "透明" a glyph ends in its colour and the picture shows around it: OR white on
    // black, then AND the text on its white back.
    void transparentTextsAndOverThePicture() {
        Fixture f;
        f.page.A4Page = 1;
        f.page.transparent = true;
        PageText& day = f.page.cells[3]; // "1", a weekday, black
        day.left = day.top = 300;
        day.fore = colors::Red;
        day.back = colors::White;
        const SaveCanvas c = saveCanvas(f.page, QSize(60, 80)).value();
        const QImage page = composeSavedPage(f.page, c, filled(QColor(0x80, 0x80, 0xFF)));
        const QRect box = around(page, day);
        QVERIFY(count(page, box, Qt::red) > 0);
        QVERIFY(count(page, box, QColor(0x80, 0x80, 0xFF)) > 0);
        QCOMPARE(count(page, box, Qt::white), 0);
    }

    // The first day cell, at 480,3600 in the preview, prints at about 27.1 mm, 205.3 mm.
    void printedTextsAtTheirMappedPlaces() {
        Fixture f;
        f.page.cells[1].caption = QStringLiteral("8");
        f.page.cells[1].left = 480;
        f.page.cells[1].top = 3600;
        const QImage sheet = composePrintedPage(f.page, f.style, {}, Sheet, 254);
        const QRect ink = [&] {
            QRect r;
            for (int y = 2000; y < 2400; ++y) // below the headers
                for (int x = 0; x < 700; ++x)
                    if (sheet.pixelColor(x, y) == Qt::red)
                        r |= QRect(x, y, 1, 1);
            return r;
        }();
        QVERIFY(ink.isValid());
        QVERIFY2(ink.left() >= 271 && ink.left() < 300, qPrintable(QString::number(ink.left())));
        QVERIFY2(ink.top() >= 2053 && ink.top() < 2150, qPrintable(QString::number(ink.top())));
    }

    void printedColoursByColumnAndHolidayCells_data() {
        QTest::addColumn<int>("cell");
        QTest::addColumn<bool>("custom");
        QTest::addColumn<QColor>("colour");
        QTest::newRow("Sunday") << 8 << false << QColor(Qt::red);
        QTest::newRow("weekday") << 9 << false << QColor(Qt::black);
        QTest::newRow("Saturday") << 14 << false << QColor(Qt::blue);
        QTest::newRow("holiday cell on a Wednesday") << 25 << false << QColor(Qt::red);
        QTest::newRow("custom weekday") << 9 << true << QColor(Qt::darkGreen);
        QTest::newRow("custom Saturday") << 14 << true << QColor(Qt::cyan);
    }
    void printedColoursByColumnAndHolidayCells() {
        QFETCH(int, cell);
        QFETCH(bool, custom);
        QFETCH(QColor, colour);
        Fixture f;
        f.page.headers[1].fore = colors::DarkGreen;
        f.page.headers[6].fore = colors::Cyan;
        f.page.cells[size_t(cell)].fore = colors::Yellow; // the preview's colour is not printed
        f.style.CustomColours = custom ? 1 : -1;
        const QImage sheet = composePrintedPage(f.page, f.style, {}, Sheet, 254);
        const QRect box = around(sheet, f.page.cells[size_t(cell)]);
        QVERIFY(count(sheet, box, colour) > 0);
        QCOMPARE(count(sheet, box, Qt::yellow), 0);
    }

    // The font command's strikethrough and underline reach the paper.
    void printedTextsKeepThePrinterFontsLines_data() {
        QTest::addColumn<bool>("strikethrough");
        QTest::addColumn<bool>("underline");
        QTest::newRow("strikethrough") << true << false;
        QTest::newRow("underline") << false << true;
    }
    void printedTextsKeepThePrinterFontsLines() {
        QFETCH(bool, strikethrough);
        QFETCH(bool, underline);
        Fixture f;
        const PageText& day = f.page.cells[9];
        const int plain = count(composePrintedPage(f.page, f.style, {}, Sheet, 254),
                                around(QImage(Sheet, QImage::Format_RGB32), day), Qt::black);
        f.page.printerFont.strikethrough = strikethrough;
        f.page.printerFont.underline = underline;
        const QImage lined = composePrintedPage(f.page, f.style, {}, Sheet, 254);
        QVERIFY(count(lined, around(lined, day), Qt::black) > plain);
    }

    // A face without a bold style prints bold as the preview shows it, at any size: the font
    // engine emboldens it by a 24th of the em only below 64 pixels, and 24 points at 254 dots an
    // inch are 85.
    void printedBoldOfAOneStyleFace() {
        Fixture f;
        f.style.StyleFontName[3] = platform::faces::Gothic;
        f.page.headers[1].caption = QStringLiteral("日"); // printed black, as a weekday
        const auto stem = [&f](qint16 bold) {
            f.style.StyleFontBold[3] = bold;
            const QImage sheet = composePrintedPage(f.page, f.style, {}, Sheet, 254);
            return testing::leftStemWidth(sheet, around(sheet, f.page.headers[1]));
        };
        const double em = 24 * 254 / 72.0;
        const double gain = (stem(-1) - stem(0)) / em;
        QVERIFY2(std::abs(gain - 1.0 / 24) < 0.01, qPrintable(QString::number(gain)));
    }

    // Under the picture text keeps its colour; ANDed over by a cyan picture red turns black.
    void printedPictureUnderOrOverTheTexts_data() {
        QTest::addColumn<bool>("transparent");
        QTest::addColumn<QColor>("glyph");
        QTest::newRow("picture first") << false << QColor(Qt::red);
        QTest::newRow("透明: picture ANDed over") << true << QColor(Qt::black);
    }
    void printedPictureUnderOrOverTheTexts() {
        QFETCH(bool, transparent);
        QFETCH(QColor, glyph);
        Fixture f;
        f.page.transparent = transparent;
        PageText& sunday = f.page.cells[8];
        sunday.left = sunday.top = 600;
        const QImage sheet = composePrintedPage(
            f.page, f.style, {filled(Qt::cyan), printedPictureRect(f.page, Sheet)}, Sheet, 254);
        const QRect box = around(sheet, sunday);
        QVERIFY(count(sheet, box, glyph) > 0);
        QVERIFY(count(sheet, box, Qt::cyan) > 0);
        QCOMPARE(sheet.pixelColor(2000, 2900), QColor(Qt::white));
    }
};

REGISTER_SUITE(TestPageCompose);
#include "test_page_compose.moc"
