/*
 * Fits a window's frame position and client size to a screen's free area, one axis at a time.
 */
#include "platform/on_screen.h"

namespace platform {
namespace {

int placeAlong(int start, int length, int areaStart, int areaLength) {
    // Example: start 1800, length 300, area 0 to 1920 gives 1620. A length over the area gives a
    // start below areaStart, which is then raised to it.
    if (start + length > areaStart + areaLength)
        start = areaStart + areaLength - length;
    return start < areaStart ? areaStart : start;
}

int clientAlong(int client, int frame, int area) {
    // Frame minus client is the border; client 1000, frame 1016 on area 800 gives 784.
    return frame > area ? area - (frame - client) : client;
}

} // namespace

QPoint placeOnScreen(const QRect& frame, const QRect& available) {
    return {placeAlong(frame.x(), frame.width(), available.x(), available.width()),
            placeAlong(frame.y(), frame.height(), available.y(), available.height())};
}

QSize clientSizeOnScreen(QSize client, QSize frame, QSize available) {
    return {clientAlong(client.width(), frame.width(), available.width()),
            clientAlong(client.height(), frame.height(), available.height())};
}

} // namespace platform
