#pragma once

#include <QSize>

namespace mainwin {

// The largest size the main window may take and the screen's size class, from the screen's
// size in twips and its resolution in pixels.
struct ScreenLimits {
    qint16 screenClass = 0;
    qint32 maxFormHeight = 0;
    qint32 maxFormWidth = 0;
};

// From the size in twips alone (the first values).
ScreenLimits limitsFromTwips(QSize screenTwips);
// The usable part of a display of the given resolution, in pixels.
QSize usablePixels(QSize resolution);
// Both tables: the maximum sizes come from the resolution, the class from the twips.
ScreenLimits screenLimits(QSize screenTwips, QSize resolution);

} // namespace mainwin
