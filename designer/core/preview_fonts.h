#pragma once

#include "core/page_style.h"
#include "designer/core/page.h"

#include <optional>

namespace designer {

// The font of a style element at a preview size.
TextFont elementFont(const core::PageStyle& style, core::FontElement element, double points);

// The preview size, in points, of a text set at `points` on paper in a face: the text's width
// on paper mapped into the page frame, divided by how much the face's width grows per point
// (measured between 8 and 18 points). nullopt when the width does not grow with the size, as
// for a box that does not size itself to its text.
std::optional<double> previewPoints(const Page& page, const TextFont& face, const QString& text,
                                    double points, const TextMeasure& measure);

// Sizes the preview's texts so that the page shows them as they will stand on paper, never
// below 8 points, from the size of the grid element. The sample box gets the true extent of
// "SAMPLE" on paper; the texts become auto-sized; the year and month follow the day size unless the
// style keeps their own fonts (TitleFontsSeparate).
void ScalePreviewFonts(Page& page, const core::PageStyle& style, const TextMeasure& measure);

} // namespace designer
