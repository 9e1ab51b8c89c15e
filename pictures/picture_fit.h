#pragma once

#include <QPoint>
#include <QRect>
#include <QSize>

namespace pictures {

// The picture box at the picture's proportions: as wide as the base box, or as high when the
// picture is the taller; twips, halves rounded to even. own must not be empty.
QSize fittedToRatio(QSize ownTwips, QSize baseTwips);

// What the main window's outer size follows from, in twips.
struct WindowAroundPicture {
    QRect image;       // the picture box in the client area
    int frameHeight;   // outer height less client height
    QSize designOuter; // the outer size the window was designed at
    QPoint topLeft;    // the window's place on the screen
    QSize largest;     // the largest outer size the screen allows
};

// The outer size that shows the whole picture with a margin: never lower than designed, never
// narrower than a minimum, and cut where it would leave the screen.
QSize windowFittedToPicture(const WindowAroundPicture& w);

// The mini calendar's picture height for its width at the picture's proportions, in pixels.
// own must not be empty.
int miniPictureHeight(int width, QSize own);

} // namespace pictures
