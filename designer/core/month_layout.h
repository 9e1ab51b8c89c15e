#pragma once

#include "core/holidays.h"
#include "designer/core/page.h"

namespace core {
struct PageStyle;
}

namespace designer {

// The month a slot lays out: slots 1..12 are the months; the seasons, times of day and the
// fixed picture (13..21), and no slot at all (0), lay out the month the main window shows.
qint16 pageMonth(qint16 slot, qint16 viewMonth);

// Fills the titles, day captions and day colours for a month of a year, and the month text of
// the style model. Colours come from the labels when the style says so (CustomColours), else
// they are the built-in red, blue and black; under the fixed table the second Monday of
// January and October is red in both cases.
void LayoutMonth(Page& page, core::PageStyle& style, qint16 year, qint16 month,
                 core::HolidayRules rules);

// Records the Monday..Saturday cells that carry the Sunday colour, empty cells included.
void CollectHolidayCells(const Page& page, core::PageStyle& style);

// Whether cell n is one of the holiday cells collected at the last 表示.
bool isHolidayCell(const core::PageStyle& style, int n);

} // namespace designer
