#pragma once

#include <cmath>

namespace platform {

// Lengths: twips (1/1440 inch) for layout, points for fonts, millimetres for paper, dots for a
// printer or an image of a set resolution, pixels for the screen at 96 dots per inch.
inline constexpr int TwipsPerInch = 1440;
inline constexpr int PointsPerInch = 72;
inline constexpr double MillimetresPerInch = 25.4;
inline constexpr double TwipsPerMillimetre = TwipsPerInch / MillimetresPerInch;
inline constexpr double InchesPerMetre = 1000 / MillimetresPerInch;
inline constexpr int ScreenDotsPerInch = 96;
inline constexpr int TwipsPerPixel = TwipsPerInch / ScreenDotsPerInch;

// Paper sizes, portrait.
struct PaperSize {
    double widthMillimetres;
    double heightMillimetres;

    constexpr double widthTwips() const {
        return widthMillimetres / MillimetresPerInch * TwipsPerInch;
    }
    constexpr double heightTwips() const {
        return heightMillimetres / MillimetresPerInch * TwipsPerInch;
    }
};
inline constexpr PaperSize A4Paper{210, 297};

// Whole twips to whole pixels, the nearest with halves away from zero: every layout table's
// places go through this one rounding.
constexpr int toPixels(int twips) {
    return twips >= 0 ? (twips + TwipsPerPixel / 2) / TwipsPerPixel
                      : -((-twips + TwipsPerPixel / 2) / TwipsPerPixel);
}
constexpr int toTwips(int pixels) {
    return pixels * TwipsPerPixel;
}

// Computed twips to pixels: once to the nearest pixel, or first to whole twips and then as the
// layout tables round.
inline int nearestPixels(double twips) {
    return int(std::lround(twips / TwipsPerPixel));
}
inline int pixelsOfWholeTwips(double twips) {
    return toPixels(int(std::lround(twips)));
}

// Twips to the dots of a device of `dotsPerInch`, the nearest.
inline int twipsToDots(double twips, int dotsPerInch) {
    return int(std::lround(twips * dotsPerInch / TwipsPerInch));
}
// Points to the dots of a device of `dotsPerInch`.
constexpr double pointsToDots(double points, double dotsPerInch) {
    return points * dotsPerInch / PointsPerInch;
}
inline int dotsPerMetre(int dotsPerInch) {
    return int(std::lround(dotsPerInch * InchesPerMetre));
}

} // namespace platform
