/*
 * Converts paper font sizes into preview sizes so the preview frame shows texts as they will stand
 * on paper. previewPoints derives a size from widths that the caller's measure returns.
 * ScalePreviewFonts applies that size to the sample, headers, cells and, unless titles keep their
 * own fonts, the year and month. It then auto-sizes the calendar texts.
 */
#include "designer/core/preview_fonts.h"

#include "core/page_style.h"

#include <algorithm>
#include <cmath>

namespace designer {

namespace {

constexpr double SmallestPreviewPoints = 8;

} // namespace

TextFont elementFont(const core::PageStyle& style, core::FontElement element, double points) {
    const auto k = size_t(element);
    // Underline and strikeout keep their defaults of false.
    return {style.StyleFontName[k], points, style.StyleFontBold[k] != 0,
            style.StyleFontItalic[k] != 0};
}

std::optional<double> previewPoints(const Page& page, const TextFont& face, const QString& text,
                                    double points, const TextMeasure& measure) {
    const auto widthAt = [&](double size) {
        TextFont font = face;
        font.points = size;
        return measure(text, font).width();
    };
    // For example, widths of 80 at 8 points and 180 at 18 points give 10 per point; a zero or
    // negative slope gives nullopt.
    const double perPoint = (widthAt(18) - widthAt(8)) / 10.0;
    if (perPoint <= 0)
        return std::nullopt;
    // For example, a text 600 wide on paper 11906 wide maps to 600 * 3720 / 11906 ≈ 187.5; at 10
    // per point that is about 18.75 points.
    const double onPage = widthAt(points) * FrameWidth / page.paper.width();
    return onPage / perPoint;
}

void ScalePreviewFonts(Page& page, const core::PageStyle& style, const TextMeasure& measure) {
    PageText& sample = page.sample;
    sample.caption = QStringLiteral("SAMPLE");
    sample.font.points = style.StyleFontSize[3];
    // This is measured at the paper size, in the sample's current face, before its font is
    // replaced below.
    const QSize onPaper = measure(sample.caption, sample.font);
    // A nullopt or a tiny result falls back to 8 points.
    const double points =
        std::max(previewPoints(page, sample.font, sample.caption, style.StyleFontSize[3], measure)
                     .value_or(0),
                 SmallestPreviewPoints);
    sample.font = elementFont(style, core::FontElement::Grid, points);
    sample.autoSize = false;
    // The box is the paper extent mapped into the frame, and it stays fixed because autoSize was
    // just cleared.
    sample.width = int(std::lround(onPaper.width() * FrameWidth / page.paper.width()));
    sample.height = int(std::lround(onPaper.height() * FrameHeight / page.paper.height()));

    // A negative value means the titles follow the day size.
    if (style.TitleFontsSeparate < 0) {
        page.year.font = elementFont(style, core::FontElement::Year, points);
        page.month.font = elementFont(style, core::FontElement::Month, points);
    }
    for (PageText& t : page.headers)
        t.font = elementFont(style, core::FontElement::Grid, points);
    for (size_t n = 1; n < page.cells.size(); ++n)
        page.cells[n].font = elementFont(style, core::FontElement::Grid, points);
    forEachCalendarText(page, [](PageText& t) { t.autoSize = true; });
    fitAutoSize(page, measure);
}

} // namespace designer
