#include "platform/on_screen.h"

namespace platform {
namespace {

int placeAlong(int start, int length, int areaStart, int areaLength) {
    if (start + length > areaStart + areaLength)
        start = areaStart + areaLength - length;
    return start < areaStart ? areaStart : start;
}

} // namespace

QPoint placeOnScreen(const QRect& frame, const QRect& available) {
    return {placeAlong(frame.x(), frame.width(), available.x(), available.width()),
            placeAlong(frame.y(), frame.height(), available.y(), available.height())};
}

} // namespace platform
