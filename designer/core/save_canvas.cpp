/*
 * Computes the canvas a page is saved on. It chooses between a paper-sized canvas and one scaled
 * so the picture keeps its own pixels. It also derives the pixel-per-twip factors, a font scale
 * and the picture's rectangle. Sizes outside 0..32767 twips or an empty canvas give nullopt.
 */
#include "designer/core/save_canvas.h"

#include "platform/core/units.h"

#include <cmath>
#include <limits>

namespace designer {

namespace {

bool fitsSixteenBits(double twips) {
    return twips >= 0 && twips <= std::numeric_limits<qint16>::max();
}

} // namespace

std::optional<SaveCanvas> saveCanvas(const Page& page, QSize ownPixels) {
    const PagePicture& pic = page.picture;
    const double e = page.paper.width();
    const double f = page.paper.height();
    // The canvas is paper-sized when A4 is on, when there is no picture, or when the picture box
    // is empty.
    const bool a4 = page.A4Page > 0 || ownPixels.isEmpty() || pic.width <= 0 || pic.height <= 0;
    const double nw = platform::toTwips(ownPixels.width());
    const double nh = platform::toTwips(ownPixels.height());
    // For example, a picture box 1860 frame twips wide whose own width is 3000 twips gives gw =
    // 3000 * 3720 / 1860 = 6000; gh then follows the paper's proportions.
    const double gw = a4 ? e : nw * FrameWidth / pic.width;
    const double gh = a4 ? f : gw * f / e;
    if (!fitsSixteenBits(gw) || !fitsSixteenBits(gh))
        return std::nullopt;
    SaveCanvas c;
    c.pixels = QSize(platform::nearestPixels(gw), platform::nearestPixels(gh));
    if (c.pixels.isEmpty())
        return std::nullopt;
    c.kx = double(c.pixels.width()) / FrameWidth;
    c.ky = double(c.pixels.height()) / FrameHeight;
    // The scale averages the across and down ratios.
    c.fontScale = page.A4Page > 0 || ownPixels.isEmpty() ? (e / FrameWidth + f / FrameHeight) / 2
                                                         : (nw / pic.width + nh / pic.height) / 2;
    const QPoint at(int(std::lround(c.kx * pic.left)), int(std::lround(c.ky * pic.top)));
    // With A4 on, the picture is scaled to the paper; otherwise it is drawn at its own pixel size.
    c.picture = page.A4Page > 0
                    ? QRect(at, QSize(platform::nearestPixels(pic.width / FrameWidth * e),
                                      platform::nearestPixels(pic.height / FrameHeight * f)))
                    : QRect(at, ownPixels);
    return c;
}

} // namespace designer
