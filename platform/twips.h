#pragma once

#include <QPoint>
#include <QRect>
#include <QSize>

namespace platform {

// Layout numbers are kept in twips (1/1440 inch) and converted to device pixels only here.
inline constexpr int TwipsPerPixel = 15; // at 96 dots per inch

constexpr int toPixels(int twips) {
    return twips >= 0 ? (twips + TwipsPerPixel / 2) / TwipsPerPixel
                      : -((-twips + TwipsPerPixel / 2) / TwipsPerPixel);
}
constexpr int toTwips(int pixels) {
    return pixels * TwipsPerPixel;
}

inline QRect pixelRect(int left, int top, int width, int height) {
    return {toPixels(left), toPixels(top), toPixels(width), toPixels(height)};
}
inline QPoint pixelPoint(int left, int top) {
    return {toPixels(left), toPixels(top)};
}
inline QSize pixelSize(int width, int height) {
    return {toPixels(width), toPixels(height)};
}

} // namespace platform
