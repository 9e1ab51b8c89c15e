#pragma once

#include "platform/picture_file.h"

namespace designer {

// The slot's picture read for the preview: its own size, and its pixels at most as large as
// the preview can use. nullopt when the file is missing or holds no picture Qt can read.
std::optional<platform::DecodedPicture> readPictureFile(const QString& path);

} // namespace designer
