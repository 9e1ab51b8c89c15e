/*
 * Turns the pictures-on and mask settings into the box's action; pictures off wins over the mask.
 */
#include "pictures/picture_action.h"

namespace pictures {

PictureAction pictureAction(bool picturesOn, bool masked) {
    if (!picturesOn)
        return PictureAction::Keep;
    return masked ? PictureAction::Empty : PictureAction::Load;
}

} // namespace pictures
