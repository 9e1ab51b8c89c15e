/*
 * Moves colours between the page's labels and the colour and size dialog. pageColours reads them.
 * applyPageSettings writes them back to the headers and day cells, resizes the year and month
 * titles, and sets the style flags that make later layouts keep these colours and title fonts.
 */
#include "designer/core/page_settings.h"

#include "core/calendar.h"
#include "core/page_style.h"
#include "designer/core/month_layout.h"
#include "designer/core/preview_fonts.h"
#include "platform/core/numbers.h"

#include <algorithm>

namespace designer {

namespace {

// A title sized from its style element, measured on the widest year; it then shows `caption`.
void sizeTitle(Page& page, PageText& title, const core::PageStyle& style, core::FontElement element,
               const QString& caption, const TextMeasure& measure) {
    // A title that is not auto-sized keeps both its caption and its font.
    if (!title.autoSize)
        return;
    // The text is measured at the element's paper size; a nullopt, from a measure that does not
    // grow with size, leaves the title alone.
    const auto points = previewPoints(page, title.font, QStringLiteral("12345"),
                                      style.StyleFontSize[size_t(element)], measure);
    if (!points)
        return;
    title.caption = caption;
    // Never below 8 points.
    title.font = elementFont(style, element, std::max(*points, 8.0));
}

} // namespace

PageColours pageColours(const Page& page) {
    return {page.year.fore, page.month.fore, page.sundayColour(), page.saturdayColour(),
            page.weekdayColour()};
}

void applyPageSettings(Page& page, core::PageStyle& style, const PageColours& colours,
                       qint16 viewYear, const TextMeasure& measure) {
    page.year.fore = colours.year;
    page.month.fore = colours.month;
    page.headers[0].fore = colours.sunday;
    page.headers[6].fore = colours.saturday;
    for (size_t i = 1; i <= 5; ++i)
        page.headers[i].fore = colours.weekday;
    for (int n = 1; n <= 42; ++n) {
        // weekdayOfCell gives 1 for the Sunday column and 7 for the Saturday column.
        const int column = core::weekdayOfCell(n);
        platform::VbColor fore = column == 1   ? colours.sunday
                                 : column == 7 ? colours.saturday
                                               : colours.weekday;
        // Cells collected by the last CollectHolidayCells override their column's colour.
        if (isHolidayCell(style, n))
            fore = colours.sunday;
        page.cells[size_t(n)].fore = fore;
    }
    sizeTitle(page, page.year, style, core::FontElement::Year, platform::decimalText(viewYear),
              measure);
    sizeTitle(page, page.month, style, core::FontElement::Month, style.DesignerMonthText, measure);
    // Values of 0 or more make LayoutMonth keep the label colours and make ScalePreviewFonts leave
    // the title fonts alone.
    style.CustomColours = 1;
    style.TitleFontsSeparate = 1;
    // Runs last so that the boxes fit the new captions and fonts.
    fitAutoSize(page, measure);
}

} // namespace designer
