#pragma once

#include "core/page_style.h"
#include "designer/core/page.h"

#include <QRectF>
#include <QSize>

namespace designer {

// Where the whole picture lies on a sheet of `pixels`, the preview frame stretched over it.
QRectF printedPictureRect(const Page& page, QSize pixels);

// The colours a text prints in: the preview's own with custom colours, else red, black, blue.
platform::VbColor printedColumnColour(const Page& page, const core::PageStyle& style, int column);

// An element's face, size, bold and italic; strikethrough and underline stay as the font
// command left the printer's font.
TextFont printedFont(const Page& page, const core::PageStyle& style, core::FontElement element);

} // namespace designer
