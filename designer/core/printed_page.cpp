/*
 * Maps the preview page onto printed output: the picture is stretched from frame twips to sheet
 * pixels, each column gets its colour, and each element gets its font together with the printer
 * font's underline and strikethrough.
 */
#include "designer/core/printed_page.h"

#include "designer/core/preview_fonts.h"

namespace designer {

QRectF printedPictureRect(const Page& page, QSize pixels) {
    // For example, a sheet 7440 pixels wide gives sx = 2, so a picture at left 240 prints at pixel
    // 480.
    const double sx = double(pixels.width()) / FrameWidth;
    const double sy = double(pixels.height()) / FrameHeight;
    const PagePicture& pic = page.picture;
    return {pic.left * sx, pic.top * sy, pic.width * sx, pic.height * sy};
}

platform::VbColor printedColumnColour(const Page& page, const core::PageStyle& style, int column) {
    const bool custom = style.CustomColours >= 0;
    // Column 1 is Sunday and column 7 is Saturday; every other column takes the weekday colour.
    if (column == 1)
        return custom ? page.sundayColour() : platform::colors::Red;
    if (column == 7)
        return custom ? page.saturdayColour() : platform::colors::Blue;
    return custom ? page.weekdayColour() : platform::colors::Black;
}

TextFont printedFont(const Page& page, const core::PageStyle& style, core::FontElement element) {
    TextFont font = elementFont(style, element, style.StyleFontSize[size_t(element)]);
    font.strikeOut = page.printerFont.strikethrough;
    font.underline = page.printerFont.underline;
    return font;
}

} // namespace designer
