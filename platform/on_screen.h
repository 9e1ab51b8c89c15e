#pragma once

#include <QPoint>
#include <QRect>
#include <QSize>

namespace platform {

// Where a window whose frame (title bar and borders included) is `frame` opens on a screen
// whose free area is `available`: where it is when it fits; otherwise moved, never shrunk, the
// least way that puts it wholly on the area. A frame larger than the area keeps its top left
// corner, with the title bar and the first controls, on the area.
QPoint placeOnScreen(const QRect& frame, const QRect& available);

// The client size a window whose client is `client` and whose frame is `frame` opens with on a
// free area of `available`: its own along each side the frame fits, else what the area holds
// inside the frame's borders. The window shows the rest of its client by scrolling.
QSize clientSizeOnScreen(QSize client, QSize frame, QSize available);

} // namespace platform
