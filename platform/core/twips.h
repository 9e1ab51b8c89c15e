#pragma once

#include "platform/core/units.h"

#include <QPoint>
#include <QRect>
#include <QSize>

namespace platform {

// Layout places in twips as screen rectangles, points and sizes.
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
