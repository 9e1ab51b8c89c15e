#pragma once

#include "core/page_style.h"
#include "platform/core/font_choice.h"

namespace designer {

// An element takes a chosen font: face, size in whole
// points (halves to even), bold and italic; strikethrough, underline and colour are not kept.
void setElementFont(core::PageStyle& style, core::FontElement element,
                    const platform::FontChoice& font);

// The designer opening: all three elements from the font dialog's current font, built-in
// colours, and titles that follow the font command.
void resetPageStyle(core::PageStyle& style, const platform::FontChoice& dialogFont);

// The font command "ﾌｫﾝﾄ": all three elements while the titles follow it, else the headers
// and days alone.
void applyFontCommand(core::PageStyle& style, const platform::FontChoice& font);

} // namespace designer
