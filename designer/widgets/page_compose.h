#pragma once

#include "designer/core/page.h"
#include "designer/core/save_canvas.h"
#include "platform/picture_decoding/picture_file.h"

#include <QImage>
#include <QSize>

namespace core {
struct PageStyle;
}

namespace designer {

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

} // namespace designer
