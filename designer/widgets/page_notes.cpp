#include "designer/widgets/page_notes.h"

#include "designer/core/printed_page.h"
#include "designer/widgets/text_measure.h"
#include "platform/core/units.h"

#include <QFontMetricsF>
#include <QPaintDevice>

namespace designer {

namespace {

// Measures a caption as it is drawn on `device`. A bold face without a bold style of its own
// is drawn twice, a 24th of its size apart, which widens it by that much.
PixelMeasure measureOn(const QPaintDevice& device) {
    return [&device](const QString& caption, const TextFont& font) {
        const QFontMetricsF metrics(previewFont(font), &device);
        const double widening = font.bold ? font.points * device.logicalDpiX() / 72.0 / 24 : 0;
        return QSizeF(metrics.horizontalAdvance(caption) + widening, metrics.height());
    };
}

// A day number's caption; every one is as high as another.
const QString DayCaption = QStringLiteral("31");

} // namespace

std::vector<PlacedNote> printedNotes(const Page& page, const core::PageStyle& style,
                                     const QPaintDevice& sheet) {
    if (!page.almanac || !page.laidOut)
        return {};
    const TextFont font = printedFont(page, style, core::FontElement::Grid);
    const PixelMeasure measure = measureOn(sheet);
    const NumberRows rows{double(sheet.width()) / FrameWidth, double(sheet.height()) / FrameHeight,
                          font, measure(DayCaption, font).height()};
    return placeNotes(page, monthNotes(*page.laidOut), rows, measure);
}

std::vector<PlacedNote> savedNotes(const Page& page, const SaveCanvas& canvas,
                                   const QPaintDevice& image) {
    if (!page.almanac || !page.laidOut)
        return {};
    // The day cells share one font, scaled up on the canvas as every text is.
    TextFont font = page.cells[1].font;
    font.points *= canvas.fontScale;
    // The canvas draws a number in the box its label measures, from the pixel nearest to the
    // label's top, which may lie half a pixel lower.
    const double numberHeight =
        platform::nearestPixels(measureLabel(DayCaption, font).height()) + 0.5;
    return placeNotes(page, monthNotes(*page.laidOut), {canvas.kx, canvas.ky, font, numberHeight},
                      measureOn(image));
}

} // namespace designer
