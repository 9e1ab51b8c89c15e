/*
 * Turns a screen's size in twips and its pixel resolution into the main window's largest size and
 * a screen size class. limitsFromTwips picks the class and first maxima from fixed thresholds.
 * screenLimits keeps that class but replaces both maxima with usablePixels converted at the
 * screen's own twips per pixel. A missing resolution leaves the twips values in place.
 */
#include "mainwin/core/screen_sizes.h"

#include "platform/core/numbers.h"

namespace mainwin {

ScreenLimits limitsFromTwips(QSize screenTwips) {
    ScreenLimits limits;
    const int h = screenTwips.height();
    // Thresholds are inclusive lower bounds and class 1 is the tallest, so exactly 12000 twips
    // falls to class 2.
    if (h >= 12001) {
        limits = {1, 11000, 0};
    } else if (h >= 9001) {
        limits = {2, 9200, 0};
    } else if (h >= 6501) {
        limits = {3, 7500, 0};
    } else {
        limits = {4, 6000, 0};
    }
    const int w = screenTwips.width();
    limits.maxFormWidth = w >= 15001 ? 15000 : w >= 12001 ? 12200 : w >= 9801 ? 10500 : 9500;
    return limits;
}

QSize usablePixels(QSize resolution) {
    const int x = resolution.width();
    const int y = resolution.height();
    if (x >= 1201 && y >= 1001) {
        return {1276, 1020};
    }
    // The small cases are tested before the middle one. 1024x600 gives 796x596 because y is at
    // most 760, while 1024x768 passes every test and gives 1020x764.
    if (x <= 790 || y <= 590) {
        return {636, 476};
    }
    if (x <= 1000 || y <= 760) {
        return {796, 596};
    }
    return {1020, 764};
}

ScreenLimits screenLimits(QSize screenTwips, QSize resolution) {
    ScreenLimits limits = limitsFromTwips(screenTwips);
    if (resolution.width() <= 0 || resolution.height() <= 0) {
        return limits; // no resolution: the twips values stand
    }
    const QSize usable = usablePixels(resolution);
    // For 15360x11520 twips at 1024x768 pixels there are 15 twips per pixel, so the maxima become
    // 15300 by 11460.
    const double perPixelX = double(screenTwips.width()) / resolution.width();
    const double perPixelY = double(screenTwips.height()) / resolution.height();
    limits.maxFormWidth = qint32(platform::roundHalfEven(perPixelX * usable.width()));
    limits.maxFormHeight = qint32(platform::roundHalfEven(perPixelY * usable.height()));
    return limits;
}

} // namespace mainwin
