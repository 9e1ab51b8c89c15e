/*
 * Sizes, grows and moves the page picture in frame twips. sizePictureForPaper records the aspect
 * that spinPicture depends on, so spinning does nothing until sizePictureForPaper has run.
 * movePicture shifts the box independently of both.
 */
#include "designer/core/page_picture.h"

namespace designer {

void sizePictureForPaper(Page& page, QSizeF ownTwips) {
    PagePicture& p = page.picture;
    // For example, with paper 11906 twips wide and a picture 5953 twips wide: 3720 * 5953 / 11906
    // = 1860 frame twips.
    p.width = FrameWidth * ownTwips.width() / page.paper.width();
    p.height = FrameHeight * ownTwips.height() / page.paper.height();
    p.PreviewPictureWidth = p.width;
    p.PreviewPictureHeight = p.height;
    // A zero height leaves the aspect at 0, which blocks spinPicture.
    p.PreviewAspect = p.height > 0 ? p.width / p.height : 0;
}

void spinPicture(PagePicture& picture, int direction) {
    if (picture.PreviewAspect <= 0)
        return;
    const double height = picture.PreviewPictureHeight + direction * PictureStep;
    // A step that would go too low is refused outright rather than clamped.
    if (height < SmallestPictureHeight)
        return;
    picture.PreviewPictureHeight = height;
    // The width follows from the stored aspect, so repeated steps do not drift; left and top are
    // untouched.
    picture.PreviewPictureWidth = height * picture.PreviewAspect;
    picture.width = picture.PreviewPictureWidth;
    picture.height = picture.PreviewPictureHeight;
}

bool movePicture(PagePicture& picture, int key, Qt::KeyboardModifiers modifiers) {
    // Arrow keys may come flagged as keypad keys; only Shift, alone, counts.
    if ((modifiers & ~Qt::KeypadModifier) != Qt::ShiftModifier)
        return false;
    switch (key) {
    case Qt::Key_Up:
        picture.top -= PictureStep;
        return true;
    case Qt::Key_Down:
        picture.top += PictureStep;
        return true;
    case Qt::Key_Left:
        picture.left -= PictureStep;
        return true;
    case Qt::Key_Right:
        picture.left += PictureStep;
        return true;
    default:
        return false;
    }
}

} // namespace designer
