#pragma once

#include "designer/core/page.h"

#include <Qt>

namespace designer {

// The distance one step of the spin button or one Shift+arrow moves or grows the picture.
inline constexpr int PictureStep = 50;
// The spin button leaves the picture at least this high.
inline constexpr int SmallestPictureHeight = 50;

// Sizes the picture for the page: a picture of `ownTwips` (its own size at the screen's
// resolution) gets, in the preview, the size it would have on paper, and the spin button
// keeps its proportions from now on.
void sizePictureForPaper(Page& page, QSizeF ownTwips);

// One step of the spin button: +1 grows the picture 50 twips higher, -1 shrinks it, keeping
// the proportions of the last 表示 and the top-left corner. Nothing before the first 表示, and
// no step that would leave the picture lower than 50 twips.
void spinPicture(PagePicture& picture, int direction);

// Shift with an arrow key moves the picture 50 twips that way, without limits; any other
// key or modifier does nothing. True when the picture moved.
bool movePicture(PagePicture& picture, int key, Qt::KeyboardModifiers modifiers);

} // namespace designer
