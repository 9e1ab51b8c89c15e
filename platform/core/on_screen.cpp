/*
 * Fits a window onto a screen's free area one axis at a time: placeOnScreen shifts the frame
 * inward, and clientSizeOnScreen caps the client to the room inside the borders, widening the
 * uncut side by a scroll bar.
 */
#include "platform/core/on_screen.h"

#include <algorithm>

namespace platform {
namespace {

int placeAlong(int start, int length, int areaStart, int areaLength) {
    if (start + length > areaStart + areaLength)
        start = areaStart + areaLength - length;
    // Clamping to the start last keeps the top left on the area: frame x 0, width 1200, area
    // 0..1000 gives -200, then 0.
    return start < areaStart ? areaStart : start;
}

// Along one side, `room` being what the area holds inside the frame's borders.
int clientAlong(int client, int room, bool otherCut, int scrollBar) {
    if (client > room)
        return room;
    return otherCut ? std::min(client + scrollBar, room) : client;
}

} // namespace

QPoint placeOnScreen(const QRect& frame, const QRect& available) {
    return {placeAlong(frame.x(), frame.width(), available.x(), available.width()),
            placeAlong(frame.y(), frame.height(), available.y(), available.height())};
}

QSize clientSizeOnScreen(QSize client, QSize borders, QSize available, int scrollBar) {
    const QSize room = available - borders;
    const bool narrower = client.width() > room.width();
    const bool lower = client.height() > room.height();
    return {clientAlong(client.width(), room.width(), lower, scrollBar),
            clientAlong(client.height(), room.height(), narrower, scrollBar)};
}

} // namespace platform
