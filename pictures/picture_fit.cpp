/*
 * Derives picture and window sizes in twips from a picture's proportions, the screen's limits and
 * fixed margins.
 */
#include "pictures/picture_fit.h"

#include "platform/core/numbers.h"

#include <QtMath>

#include <algorithm>

namespace pictures {

namespace {
constexpr int PictureMarginBelow = 100;
constexpr int PictureMarginRight = 200;
constexpr int MinimumFittedWidth = 4000;
} // namespace

QSize fittedToRatio(QSize ownTwips, QSize baseTwips) {
    // For example, own 200x100 gives r 0.5. Against a 4000x3000 base, h is 2000, so the result is
    // 4000x2000. Own 100x200 gives r 2 and h 8000, which exceeds 3000, so the result is 1500x3000.
    const double r = double(ownTwips.height()) / ownTwips.width();
    const double h = r * baseTwips.width();
    if (h > baseTwips.height())
        return {int(platform::roundHalfEven(baseTwips.height() / r)), baseTwips.height()};
    return {baseTwips.width(), int(platform::roundHalfEven(h))};
}

QSize windowFittedToPicture(const WindowAroundPicture& w) {
    const int h = w.image.top() + w.image.height() + w.frameHeight + PictureMarginBelow;
    int height = h;
    // The designed height is a floor; otherwise the height is cut so the bottom stays on screen.
    if (h < w.designOuter.height())
        height = w.designOuter.height();
    else if (w.topLeft.y() + h > w.largest.height())
        height = w.largest.height() - w.topLeft.y();
    const int wide =
        std::max(w.image.left() + w.image.width() + PictureMarginRight, MinimumFittedWidth);
    const int width =
        w.topLeft.x() + wide > w.largest.width() ? w.largest.width() - w.topLeft.x() : wide;
    return {width, height};
}

int miniPictureHeight(int width, QSize own) {
    // For example, width 120 with own 400x300 gives 90.
    return qRound(double(width) * own.height() / own.width());
}

} // namespace pictures
