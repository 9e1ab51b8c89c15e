#pragma once

namespace pictures {

// What the main window's picture box, and the mini calendar after it, do when a picture
// comes up.
enum class PictureAction {
    Keep,  // pictures are off ("表示" unchecked): the box stays as it is
    Empty, // "ﾏｽｸ": the box is emptied whatever the picture
    Load,
};

PictureAction pictureAction(bool picturesOn, bool masked);

} // namespace pictures
