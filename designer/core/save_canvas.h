#pragma once

#include "designer/core/page.h"

#include <QRect>
#include <QSize>

#include <optional>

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

} // namespace designer
