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

// The client size a window whose client is `client` and whose frame adds `borders` (title bar
// included) opens with on a free area of `available`: its own where the frame fits. Otherwise
// the window shows the rest of its client by scrolling: a side the area cannot hold is what
// the area holds inside the borders, and the other side keeps its length and gains room for
// the scroll bar, `scrollBar` pixels thick, as far as the area allows.
QSize clientSizeOnScreen(QSize client, QSize borders, QSize available, int scrollBar);

} // namespace platform
