/*
 * Copies a chosen font into the style's per-element arrays, both when the designer opens and on
 * each font command.
 */
#include "designer/style_fonts.h"

#include "core/page_style.h"

namespace designer {

namespace {

// A set flag is stored as -1 and a clear one as 0.
qint16 flag(bool on) {
    return on ? -1 : 0;
}

} // namespace

void setElementFont(core::PageStyle& style, int element, const platform::FontChoice& font) {
    const auto k = size_t(element);
    style.StyleFontName[k] = font.name;
    style.StyleFontSize[k] = font.wholeSize();
    style.StyleFontBold[k] = flag(font.bold);
    style.StyleFontItalic[k] = flag(font.italic);
}

void resetPageStyle(core::PageStyle& style, const platform::FontChoice& dialogFont) {
    style.TitleFontsSeparate = -1;
    for (int k = 1; k <= 3; ++k)
        setElementFont(style, k, dialogFont);
    style.CustomColours = -1;
}

void applyFontCommand(core::PageStyle& style, const platform::FontChoice& font) {
    // While TitleFontsSeparate is negative, elements 1 to 3 all change; otherwise only element 3
    // changes.
    const int first = style.TitleFontsSeparate < 0 ? 1 : 3;
    for (int k = first; k <= 3; ++k)
        setElementFont(style, k, font);
}

} // namespace designer
