/*
 * Turns a designer page into bitmaps. saveCanvas sizes a screen-resolution canvas from the paper
 * or from the picture's own pixels. composeSavedPage paints the picture and then every text box
 * onto that canvas, using raster OR and AND so transparent texts keep the picture visible.
 * composePrintedPage instead stretches the preview frame over a printer sheet and draws box-less
 * texts in the style's fonts and column colours, with the picture ANDed under or over them.
 * composeSavedPage needs the SaveCanvas from saveCanvas, whose kx, ky and fontScale map preview
 * twips and sizes onto the canvas.
 */
#include "designer/page_compose.h"

#include "core/calendar.h"
#include "core/page_style.h"
#include "designer/month_layout.h"
#include "designer/preview_fonts.h"
#include "designer/text_measure.h"
#include "platform/bold_text.h"
#include "platform/twips.h"
#include "platform/vbcolor_qt.h"

#include <QFontMetricsF>
#include <QPainter>

#include <algorithm>
#include <cmath>
#include <limits>

namespace designer {

namespace {

// The titles' boxes get room for a scaled font that runs a little wider than measured.
constexpr double TitleWidening = 1.1;

// Accepts 0 through 32767 inclusive, so a negative side is refused as well as one past the signed
// 16-bit limit.
bool fitsSixteenBits(double twips) {
    return twips >= 0 && twips <= std::numeric_limits<qint16>::max();
}

// A text's box rendered on its own: the caption in `fore` on `back`.
QImage textBox(const QString& caption, const QFont& font, QSize size, const QColor& fore,
               const QColor& back) {
    // The whole box is filled with `back` first, so the box and not only the glyphs is combined
    // onto the canvas; text running past the box is lost where the image ends.
    QImage box(size, QImage::Format_RGB32);
    box.fill(back);
    QPainter p(&box);
    p.setFont(font);
    p.setPen(fore);
    p.drawText(QRect(QPoint(0, 0), size), Qt::AlignLeft | Qt::AlignVCenter, caption);
    return box;
}

// Each call opens its own painter, so the composition mode applies to this one drawImage and never
// carries into the next.
void combine(QImage& canvas, QPoint at, const QImage& box, QPainter::CompositionMode mode) {
    QPainter p(&canvas);
    p.setCompositionMode(mode);
    p.drawImage(at, box);
}

void composeText(QImage& canvas, const SaveCanvas& c, const PageText& t, bool title,
                 bool transparent) {
    TextFont font = t.font;
    // The size in points is scaled before measuring, so the box fits the scaled text: a 12-point
    // font with fontScale 2.5 becomes 30 points.
    font.points *= c.fontScale;
    const QSize measured = measureLabel(t.caption, font);
    // Only titles widen: a measured width of 2000 becomes 2200 before nearestPixels, and the
    // height is never widened.
    const QSize size(platform::nearestPixels(measured.width() * (title ? TitleWidening : 1.0)),
                     platform::nearestPixels(measured.height()));
    const QPoint at(int(std::lround(t.left * c.kx)), int(std::lround(t.top * c.ky)));
    const QFont qfont = previewFont(font);
    const QImage text =
        textBox(t.caption, qfont, size, platform::toQColor(t.fore), platform::toQColor(t.back));
    // Without transparency the box, background included, replaces whatever lies beneath it.
    if (!transparent) {
        combine(canvas, at, text, QPainter::CompositionMode_Source);
        return;
    }
    // The OR of a white-on-black copy turns glyph pixels white and leaves the picture elsewhere.
    // The AND that follows gives glyphs exactly `fore` (white AND fore) and ANDs the picture with
    // `back` around them, so a white background leaves the picture unchanged.
    combine(canvas, at, textBox(t.caption, qfont, size, Qt::white, Qt::black),
            QPainter::RasterOp_SourceOrDestination);
    combine(canvas, at, text, QPainter::RasterOp_SourceAndDestination);
}

} // namespace

std::optional<SaveCanvas> saveCanvas(const Page& page, QSize ownPixels) {
    const PagePicture& pic = page.picture;
    const double e = page.paper.width();
    const double f = page.paper.height();
    // The page is sized from the paper when A4 is on or no usable picture size exists; this also
    // keeps pic.width and pic.height out of the division below.
    const bool a4 = page.A4Page > 0 || ownPixels.isEmpty() || pic.width <= 0 || pic.height <= 0;
    const double nw = platform::toTwips(ownPixels.width());
    const double nh = platform::toTwips(ownPixels.height());
    // Otherwise the page is as wide as the frame would be if the picture kept its own pixels. For
    // example, a picture 6000 twips wide that fills a quarter of FrameWidth gives 24000 twips, and
    // the height keeps the paper's proportion.
    const double gw = a4 ? e : nw * FrameWidth / pic.width;
    const double gh = a4 ? f : gw * f / e;
    if (!fitsSixteenBits(gw) || !fitsSixteenBits(gh))
        return std::nullopt;
    SaveCanvas c;
    c.pixels = QSize(platform::nearestPixels(gw), platform::nearestPixels(gh));
    // A side that rounds to no pixels gives nullopt rather than an empty canvas.
    if (c.pixels.isEmpty())
        return std::nullopt;
    c.kx = double(c.pixels.width()) / FrameWidth;
    c.ky = double(c.pixels.height()) / FrameHeight;
    // Texts grow by the mean of the across and down ratios: paper to frame with A4 or without a
    // picture, otherwise the picture's own size to its preview size.
    c.fontScale = page.A4Page > 0 || ownPixels.isEmpty() ? (e / FrameWidth + f / FrameHeight) / 2
                                                         : (nw / pic.width + nh / pic.height) / 2;
    const QPoint at(int(std::lround(c.kx * pic.left)), int(std::lround(c.ky * pic.top)));
    // With A4 the picture takes its preview share of the paper; otherwise it keeps its own pixel
    // size at the mapped corner.
    c.picture = page.A4Page > 0
                    ? QRect(at, QSize(platform::nearestPixels(pic.width / FrameWidth * e),
                                      platform::nearestPixels(pic.height / FrameHeight * f)))
                    : QRect(at, ownPixels);
    return c;
}

QImage composeSavedPage(const Page& page, const SaveCanvas& c, const QImage& picture) {
    QImage canvas(c.pixels, QImage::Format_RGB32);
    canvas.fill(platform::toQColor(platform::colors::WindowBackground));
    if (!picture.isNull()) {
        QPainter p(&canvas);
        p.setRenderHint(QPainter::SmoothPixmapTransform);
        // The picture is scaled into c.picture before any text, so texts always lie over it.
        p.drawImage(c.picture, picture);
    }
    composeText(canvas, c, page.year, true, page.transparent);
    composeText(canvas, c, page.month, true, page.transparent);
    for (const PageText& t : page.headers)
        composeText(canvas, c, t, false, page.transparent);
    // Cell 0 is never drawn. With transparency every other cell is combined, so even an empty
    // caption ANDs its background over the picture.
    for (size_t n = 1; n < page.cells.size(); ++n)
        if (page.transparent || !page.cells[n].caption.isEmpty())
            composeText(canvas, c, page.cells[n], false, page.transparent);
    return canvas;
}

platform::VbColor printedColumnColour(const Page& page, const core::PageStyle& style, int column) {
    // Custom colours are on for any CustomColours of zero or more; resetPageStyle sets -1, which
    // selects the fixed red, blue and black.
    const bool custom = style.CustomColours >= 0;
    if (column == 1)
        return custom ? page.sundayColour() : platform::colors::Red;
    if (column == 7)
        return custom ? page.saturdayColour() : platform::colors::Blue;
    return custom ? page.weekdayColour() : platform::colors::Black;
}

namespace {

// Draws page items on a sheet over which the preview frame is stretched.
class Sheet {
public:
    Sheet(QImage& image) : painter_(&image) {
        // These are sheet pixels per preview twip, so frame positions stretch over the whole
        // sheet.
        sx_ = double(image.width()) / FrameWidth;
        sy_ = double(image.height()) / FrameHeight;
        painter_.setRenderHint(QPainter::SmoothPixmapTransform);
        painter_.setRenderHint(QPainter::TextAntialiasing);
    }
    void andPicture(const platform::PicturePart& picture) {
        // AND darkens the sheet by the picture. The mode goes back to normal drawing afterwards,
        // so texts drawn later paint over the sheet rather than combine with it.
        painter_.setCompositionMode(QPainter::RasterOp_SourceAndDestination);
        painter_.drawImage(picture.on, picture.image);
        painter_.setCompositionMode(QPainter::CompositionMode_SourceOver);
    }
    void text(const PageText& t, const QFont& font, platform::VbColor colour) {
        if (t.caption.isEmpty())
            return;
        painter_.setPen(platform::toQColor(colour));
        // The preview's top moves down by the font's ascent, measured at the sheet's resolution,
        // to give the baseline point passed to drawBoldText.
        const QPointF at(t.left * sx_,
                         t.top * sy_ + QFontMetricsF(font, painter_.device()).ascent());
        platform::drawBoldText(painter_, at, t.caption, font);
    }

private:
    QPainter painter_;
    double sx_ = 0;
    double sy_ = 0;
};

// An element's face, size, bold and italic; strikethrough and underline stay as the font
// command left the printer's font.
QFont printedFont(const Page& page, const core::PageStyle& style, core::FontElement element) {
    // The size comes from the style's StyleFontSize for the element, so printed text keeps its own
    // point size on any sheet.
    QFont font = previewFont(elementFont(style, element, style.StyleFontSize[size_t(element)]));
    font.setStrikeOut(page.printerFont.strikethrough);
    font.setUnderline(page.printerFont.underline);
    return font;
}

} // namespace

QRectF printedPictureRect(const Page& page, QSize pixels) {
    const double sx = double(pixels.width()) / FrameWidth;
    const double sy = double(pixels.height()) / FrameHeight;
    const PagePicture& pic = page.picture;
    return {pic.left * sx, pic.top * sy, pic.width * sx, pic.height * sy};
}

QImage composePrintedPage(const Page& page, const core::PageStyle& style,
                          const platform::PicturePart& picture, QSize pixels, int dotsPerInch) {
    QImage sheet(pixels, QImage::Format_RGB32);
    // The resolution is set before Sheet measures fonts, so point sizes become the right number of
    // pixels on this sheet.
    sheet.setDotsPerMeterX(platform::dotsPerMetre(dotsPerInch));
    sheet.setDotsPerMeterY(sheet.dotsPerMeterX());
    sheet.fill(Qt::white);
    Sheet s(sheet);
    // White paper is unchanged by AND, so the picture keeps its colours where no text lies.
    // Without transparency the picture goes down before the texts; with it the picture is ANDed
    // last, over them.
    if (!page.transparent && !picture.image.isNull())
        s.andPicture(picture);
    const platform::VbColor titleColour =
        style.CustomColours >= 0 ? page.year.fore : platform::colors::Black;
    s.text(page.year, printedFont(page, style, core::FontElement::Year), titleColour);
    s.text(page.month, printedFont(page, style, core::FontElement::Month),
           style.CustomColours >= 0 ? page.month.fore : platform::colors::Black);
    const QFont grid = printedFont(page, style, core::FontElement::Grid);
    // Headers 0 to 6 take the colours of columns 1 to 7, so the page must hold at least seven
    // headers.
    for (int i = 0; i < 7; ++i)
        s.text(page.headers[size_t(i)], grid, printedColumnColour(page, style, i + 1));
    for (size_t n = 1; n < page.cells.size(); ++n) {
        // Each day cell takes its weekday column's colour, except holiday cells, which print in
        // the page's Sunday colour even without custom colours.
        const int column = core::weekdayOfCell(int(n));
        s.text(page.cells[n], grid,
               isHolidayCell(style, int(n)) ? page.sundayColour()
                                            : printedColumnColour(page, style, column));
    }
    if (page.transparent && !picture.image.isNull())
        s.andPicture(picture);
    return sheet;
}

} // namespace designer
