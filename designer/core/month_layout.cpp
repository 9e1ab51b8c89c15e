/*
 * Lays out a month on the designer page and records which day cells are holidays. LayoutMonth
 * fills the titles and day cells from the day classes core::colourMonth returns, taking built-in
 * or label colours according to the style's CustomColours. CollectHolidayCells then scans the
 * cells for the Sunday colour into the style's HolidayCells list, which is 1-based, and
 * isHolidayCell searches that list. Collection reads the colours LayoutMonth wrote, so it has to
 * run after it to reflect the month.
 */
#include "designer/core/month_layout.h"

#include "core/calendar.h"
#include "core/month_colouring.h"
#include "core/page_style.h"
#include "core/picture_slots.h"
#include "platform/core/numbers.h"

#include <algorithm>

namespace designer {

using platform::VbColor;
namespace colors = platform::colors;

namespace {

// One leading blank keeps one-digit days as wide as two-digit ones.
QString dayCaption(int day) {
    const QString digits = platform::decimalText(day);
    // Day 7 gives " 7" and day 12 gives "12".
    return day <= 9 ? QLatin1Char(' ') + digits : digits;
}

// The palette's order is weekday, Saturday, Sunday; LayoutMonth indexes it by each day's class.
core::DayPalette dayPalette(const Page& page, const core::PageStyle& style) {
    if (style.CustomColours < 0)
        return {colors::Black, colors::Blue, colors::Red};
    return {page.weekdayColour(), page.saturdayColour(), page.sundayColour()};
}

} // namespace

// A slot that isMonthSlot accepts lays out its own number; any other slot falls back to viewMonth.
qint16 pageMonth(qint16 slot, qint16 viewMonth) {
    return core::isMonthSlot(slot) ? slot : viewMonth;
}

void LayoutMonth(Page& page, core::PageStyle& style, qint16 year, qint16 month,
                 core::HolidayRules rules) {
    const core::MonthColouring m = core::colourMonth(year, month, rules);
    style.DesignerMonthText = platform::decimalText(month);
    page.laidOut = std::chrono::year(year) / std::chrono::month(unsigned(month));
    // Without custom colours the titles are forced to black; with them they keep their label
    // colours.
    if (style.CustomColours < 0) {
        page.year.fore = colors::Black;
        page.month.fore = colors::Black;
    }
    page.year.caption = platform::decimalText(year);
    page.month.caption = style.DesignerMonthText;
    const core::DayPalette palette = dayPalette(page, style);
    // Cells 1..42 are first cleared and set to the plain colour, so cells outside the month end up
    // empty and plain.
    for (size_t n = 1; n < page.cells.size(); ++n) {
        page.cells[n].caption.clear();
        page.cells[n].fore = palette.plain;
    }
    for (int d = 1; d <= m.daysInMonth; ++d) {
        // m.days is indexed by day number from 1. cellOfDay places the day by the month's first
        // weekday.
        PageText& cell = page.cells[size_t(core::cellOfDay(d, m.firstWeekday))];
        cell.caption = dayCaption(d);
        cell.fore = palette[m.days[size_t(d)]];
    }
    // This is plain red, so it overrides the label palette even with custom colours.
    if (m.secondMonday > 0)
        page.cells[size_t(core::cellOfDay(m.secondMonday, m.firstWeekday))].fore = colors::Red;
}

void CollectHolidayCells(const Page& page, core::PageStyle& style) {
    style.HolidayCellCount = 0;
    // Only columns 2..7 are scanned, so Sunday cells never enter the list. For example, row 2
    // column 3 gives n = 3 + 7 = 10; the pre-increment stores the first hit at index 1.
    for (int row = 1; row <= 6; ++row) {
        for (int column = 2; column <= 7; ++column) {
            const int n = column + 7 * (row - 1);
            if (page.cells[size_t(n)].fore == page.sundayColour())
                style.HolidayCells[size_t(++style.HolidayCellCount)] = qint16(n);
        }
    }
}

bool isHolidayCell(const core::PageStyle& style, int n) {
    // Only entries 1..HolidayCellCount are searched, so a count of 0 always gives false.
    const auto first = style.HolidayCells.begin() + 1;
    return std::find(first, first + style.HolidayCellCount, n) != first + style.HolidayCellCount;
}

} // namespace designer
