/*
 * Writes font choices into the style's per-element arrays. resetPageStyle gives every element the
 * dialog font and turns off separate title fonts and custom colours. applyFontCommand then sets
 * every element, or, once titles keep their own fonts, only Grid and the elements ordered after
 * it.
 */
#include "designer/core/style_fonts.h"

#include "core/page_style.h"

namespace designer {

namespace {

qint16 flag(bool on) {
    // Style flags store -1 for on and 0 for off.
    return on ? -1 : 0;
}

} // namespace

void setElementFont(core::PageStyle& style, core::FontElement element,
                    const platform::FontChoice& font) {
    const auto k = size_t(element);
    style.StyleFontName[k] = font.name;
    style.StyleFontSize[k] = font.wholeSize();
    style.StyleFontBold[k] = flag(font.bold);
    style.StyleFontItalic[k] = flag(font.italic);
}

void resetPageStyle(core::PageStyle& style, const platform::FontChoice& dialogFont) {
    style.TitleFontsSeparate = -1;
    for (const core::FontElement element : core::FontElements)
        setElementFont(style, element, dialogFont);
    style.CustomColours = -1;
}

void applyFontCommand(core::PageStyle& style, const platform::FontChoice& font) {
    // This relies on the enum order: elements ordered before Grid, Year among them, are skipped
    // while TitleFontsSeparate is 0 or more.
    const core::FontElement first =
        style.TitleFontsSeparate < 0 ? core::FontElement::Year : core::FontElement::Grid;
    for (const core::FontElement element : core::FontElements)
        if (element >= first)
            setElementFont(style, element, font);
}

} // namespace designer
