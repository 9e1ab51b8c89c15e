#pragma once

#include <QPoint>
#include <QRect>

namespace platform {

// Where a window whose frame (title bar and borders included) is `frame` opens on a screen
// whose free area is `available`: where it is when it fits; otherwise moved, never shrunk, the
// least way that puts it wholly on the area. A frame larger than the area keeps its top left
// corner, with the title bar and the first controls, on the area.
QPoint placeOnScreen(const QRect& frame, const QRect& available);

} // namespace platform
