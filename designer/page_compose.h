#pragma once

#include "designer/page.h"
#include "platform/picture_file.h"

#include <QImage>
#include <QRect>
#include <QSize>

#include <optional>

namespace core {
struct PageStyle;
}

namespace designer {

// The canvas a saved page is composed on, in screen pixels, and how the preview maps onto it.
struct SaveCanvas {
    QSize pixels;         // the page
    double kx = 0;        // pixels per preview twip across
    double ky = 0;        // and down
    double fontScale = 0; // how much larger the texts are than in the preview
    QRect picture;        // where the picture is drawn
};

// The canvas for a page whose picture is `ownPixels` large (empty without a picture): the
// paper at screen resolution with "A4" on, else a page on which the picture keeps its own
// pixels, in the paper's proportions. nullopt when a side of the page in twips does not fit
// 16 bits.
std::optional<SaveCanvas> saveCanvas(const Page& page, QSize ownPixels);

// The page as a bitmap: the picture at its place, then every text in its preview font scaled
// up and in its preview colours. With "透明" each text is ORed in white on black and then
// ANDed in its colours on its background, so the picture shows around the glyphs; without
// it each text is copied in its box, and empty day cells leave the canvas alone.
QImage composeSavedPage(const Page& page, const SaveCanvas& canvas, const QImage& picture);

// The page as printed on a sheet of `pixels` at `dotsPerInch`: the preview frame stretched
// over the sheet, texts in the style's fonts at their own sizes (struck through or underlined
// as the page's printer font is) and in the colours of their columns (holiday cells in the
// Sunday colour), without boxes. The picture is ANDed under the
// texts, or over them with "透明", into its rectangle `picture.on`. A null picture prints texts
// only.
QImage composePrintedPage(const Page& page, const core::PageStyle& style,
                          const platform::PicturePart& picture, QSize pixels, int dotsPerInch);

// Where the whole picture lies on a sheet of `pixels`, the preview frame stretched over it.
QRectF printedPictureRect(const Page& page, QSize pixels);

// The colours a text prints in: the preview's own with custom colours, else red, black, blue.
platform::VbColor printedColumnColour(const Page& page, const core::PageStyle& style, int column);

} // namespace designer
