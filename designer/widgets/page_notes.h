#pragma once

#include "core/page_style.h"
#include "designer/core/day_notes.h"
#include "designer/core/save_canvas.h"

class QPaintDevice;

namespace designer {

// The notes under the day numbers as the printed page places them on `sheet`: under the
// numbers in the grid's font at its printed size. None unless the page carries the almanac.
std::vector<PlacedNote> printedNotes(const Page& page, const core::PageStyle& style,
                                     const QPaintDevice& sheet);

// The notes as the saved page places them on `canvas`: under the numbers in their preview
// font scaled up, as the canvas shows them. None unless the page carries the almanac.
std::vector<PlacedNote> savedNotes(const Page& page, const SaveCanvas& canvas,
                                   const QPaintDevice& image);

} // namespace designer
