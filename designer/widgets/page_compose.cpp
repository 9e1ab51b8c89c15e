/*
 * Renders a designer Page as a bitmap in two ways. composeSavedPage fills a canvas with the window
 * background and draws the picture scaled into its rectangle. It then composes every text as a box
 * of its measured size, either copied opaque or built from an OR pass and an AND pass.
 * composePrintedPage starts from a white sheet and draws through Sheet, which stretches frame
 * coordinates over the sheet and draws texts without boxes. Its picture is ANDed in before the
 * texts, or after them with transparent. Both place the almanac notes after the day cells, using
 * the page_notes functions.
 */
#include "designer/widgets/page_compose.h"

#include "core/calendar.h"
#include "core/page_style.h"
#include "designer/core/month_layout.h"
#include "designer/core/printed_page.h"
#include "designer/widgets/page_notes.h"
#include "designer/widgets/text_measure.h"
#include "platform/core/twips.h"
#include "platform/widgets/bold_text.h"
#include "platform/widgets/vbcolor_qt.h"

#include <QFontMetricsF>
#include <QPainter>

#include <cmath>

namespace designer {

namespace {

// The titles' boxes get room for a scaled font that runs a little wider than measured.
constexpr double TitleWidening = 1.1;

// A text's box rendered on its own: the caption in `fore` on `back`.
QImage textBox(const QString& caption, const QFont& font, QSize size, const QColor& fore,
               const QColor& back) {
    // Format_RGB32 has no alpha, so the fill sets every pixel and the raster operations later
    // combine plain colours.
    QImage box(size, QImage::Format_RGB32);
    box.fill(back);
    QPainter p(&box);
    p.setFont(font);
    p.setPen(fore);
    // The image is exactly the box, so any part of a caption wider than the box is lost.
    p.drawText(QRect(QPoint(0, 0), size), Qt::AlignLeft | Qt::AlignVCenter, caption);
    return box;
}

void combine(QImage& canvas, QPoint at, const QImage& box, QPainter::CompositionMode mode) {
    // A fresh painter for each call, so the composition mode set here never carries over to later
    // draws.
    QPainter p(&canvas);
    p.setCompositionMode(mode);
    p.drawImage(at, box);
}

// A caption in its box on the canvas: copied with its background, or with "透明" ORed in
// white on black and then ANDed in its colours.
void composeBox(QImage& canvas, QRect box, const QString& caption, const QFont& font,
                const PageText& colours, bool transparent) {
    const QImage text = textBox(caption, font, box.size(), platform::toQColor(colours.fore),
                                platform::toQColor(colours.back));
    if (!transparent) {
        combine(canvas, box.topLeft(), text, QPainter::CompositionMode_Source);
        return;
    }
    // With glyphs white on black, the OR keeps the canvas where the background is black (x|0 = x)
    // and whitens the glyphs. The AND with the coloured box then turns the glyphs into fore
    // (white&fore = fore) and the rest into canvas&back. A white back therefore leaves the picture
    // unchanged around the glyphs.
    combine(canvas, box.topLeft(), textBox(caption, font, box.size(), Qt::white, Qt::black),
            QPainter::RasterOp_SourceOrDestination);
    combine(canvas, box.topLeft(), text, QPainter::RasterOp_SourceAndDestination);
}

void composeText(QImage& canvas, const SaveCanvas& c, const PageText& t, bool title,
                 bool transparent) {
    TextFont font = t.font;
    // Scaled font: a 12-point text at fontScale 2 is measured and drawn at 24 points.
    font.points *= c.fontScale;
    const QSize measured = measureLabel(t.caption, font);
    // A title measured 100 pixels wide gets a box of 110, turned into whole pixels; other texts
    // keep their measured width.
    const QSize size(platform::nearestPixels(measured.width() * (title ? TitleWidening : 1.0)),
                     platform::nearestPixels(measured.height()));
    // Page positions times kx/ky, rounded half away from zero: left 1500 with kx 0.1 lands at
    // pixel 150.
    const QPoint at(int(std::lround(t.left * c.kx)), int(std::lround(t.top * c.ky)));
    composeBox(canvas, QRect(at, size), t.caption, previewFont(font), t, transparent);
}

} // namespace

QImage composeSavedPage(const Page& page, const SaveCanvas& c, const QImage& picture) {
    QImage canvas(c.pixels, QImage::Format_RGB32);
    canvas.fill(platform::toQColor(platform::colors::WindowBackground));
    if (!picture.isNull()) {
        QPainter p(&canvas);
        // The picture is scaled into c.picture, so smooth sampling avoids blocky enlargement.
        p.setRenderHint(QPainter::SmoothPixmapTransform);
        p.drawImage(c.picture, picture);
    }
    composeText(canvas, c, page.year, true, page.transparent);
    composeText(canvas, c, page.month, true, page.transparent);
    for (const PageText& t : page.headers)
        composeText(canvas, c, t, false, page.transparent);
    // Cells start at index 1. Opaque mode skips empty cells so their boxes do not cover the
    // picture; with transparent, even empty cells are composed and AND their background colour
    // over the canvas.
    for (size_t n = 1; n < page.cells.size(); ++n)
        if (page.transparent || !page.cells[n].caption.isEmpty())
            composeText(canvas, c, page.cells[n], false, page.transparent);
    for (const PlacedNote& note : savedNotes(page, c, canvas))
        composeBox(canvas, note.box, note.caption, previewFont(note.font),
                   page.cells[size_t(note.cell)], page.transparent);
    return canvas;
}

namespace {

// Draws page items on a sheet over which the preview frame is stretched.
class Sheet {
public:
    Sheet(QImage& image) : painter_(&image) {
        // A sheet twice FrameWidth wide gives sx_ 2, so a text at left 100 lands at x 200.
        sx_ = double(image.width()) / FrameWidth;
        sy_ = double(image.height()) / FrameHeight;
        painter_.setRenderHint(QPainter::SmoothPixmapTransform);
        painter_.setRenderHint(QPainter::TextAntialiasing);
    }
    void andPicture(const platform::PicturePart& picture) {
        painter_.setCompositionMode(QPainter::RasterOp_SourceAndDestination);
        painter_.drawImage(picture.on, picture.image);
        // SourceOver is restored so texts drawn after the picture paint normally.
        painter_.setCompositionMode(QPainter::CompositionMode_SourceOver);
    }
    void text(const PageText& t, const QFont& font, platform::VbColor colour) {
        // Blank day cells leave the sheet untouched.
        if (t.caption.isEmpty())
            return;
        painter_.setPen(platform::toQColor(colour));
        // Adding the font's ascent, measured at the sheet's resolution, moves the point down from
        // the text's top by the font's height above its baseline.
        const QPointF at(t.left * sx_,
                         t.top * sy_ + QFontMetricsF(font, painter_.device()).ascent());
        platform::drawBoldText(painter_, at, t.caption, font);
    }
    // A note's box is already in sheet pixels, so it is not scaled by sx_ or sy_.
    void note(const PlacedNote& n, platform::VbColor colour) {
        const QFont font = previewFont(n.font);
        painter_.setPen(platform::toQColor(colour));
        const QPointF at(n.box.left(),
                         n.box.top() + QFontMetricsF(font, painter_.device()).ascent());
        platform::drawBoldText(painter_, at, n.caption, font);
    }

private:
    QPainter painter_;
    double sx_ = 0;
    double sy_ = 0;
};

// A day cell prints in its column's colour, a holiday cell of the last 表示 in the Sunday colour.
platform::VbColor printedCellColour(const Page& page, const core::PageStyle& style, int n) {
    return isHolidayCell(style, n) ? page.sundayColour()
                                   : printedColumnColour(page, style, core::weekdayOfCell(n));
}

} // namespace

QImage composePrintedPage(const Page& page, const core::PageStyle& style,
                          const platform::PicturePart& picture, QSize pixels, int dotsPerInch) {
    QImage sheet(pixels, QImage::Format_RGB32);
    // The dots per metre come from the printer's dots per inch, so font metrics measured on this
    // image give point sizes their printed pixel size.
    sheet.setDotsPerMeterX(platform::dotsPerMetre(dotsPerInch));
    sheet.setDotsPerMeterY(sheet.dotsPerMeterX());
    sheet.fill(Qt::white);
    Sheet s(sheet);
    // ANDing onto white leaves the picture as it is (white&x = x), and the texts then draw over
    // it.
    if (!page.transparent && !picture.image.isNull())
        s.andPicture(picture);
    const platform::VbColor titleColour =
        style.CustomColours >= 0 ? page.year.fore : platform::colors::Black;
    s.text(page.year, previewFont(printedFont(page, style, core::FontElement::Year)), titleColour);
    s.text(page.month, previewFont(printedFont(page, style, core::FontElement::Month)),
           style.CustomColours >= 0 ? page.month.fore : platform::colors::Black);
    const QFont grid = previewFont(printedFont(page, style, core::FontElement::Grid));
    for (int i = 0; i < 7; ++i)
        s.text(page.headers[size_t(i)], grid, printedColumnColour(page, style, i + 1));
    for (size_t n = 1; n < page.cells.size(); ++n)
        s.text(page.cells[n], grid, printedCellColour(page, style, int(n)));
    // Notes are placed against this sheet, so their boxes come out in its pixels.
    for (const PlacedNote& note : printedNotes(page, style, sheet))
        s.note(note, printedCellColour(page, style, note.cell));
    // With transparent the picture is ANDed over the finished texts, so dark glyphs stay dark and
    // the picture shows around them.
    if (page.transparent && !picture.image.isNull())
        s.andPicture(picture);
    return sheet;
}

} // namespace designer
