#pragma once

#include "demo/landscape.h"

#include <QString>

namespace demo {

// The landscape of a picture slot: the twelve months, the four seasons, morning, noon,
// evening and night, and the fixed picture.
Scene sceneOfSlot(int slot);

// The file name of a slot's picture, e.g. "month04.jpg", "summer.jpg", "fixed.jpg".
QString pictureNameOfSlot(int slot);

} // namespace demo
