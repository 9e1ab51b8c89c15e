#pragma once

#include "platform/picture_decoding/picture_orientation.h"

#include <QIODevice>
#include <QImage>
#include <QRect>
#include <QSize>

#include <optional>

namespace platform {

// Whether a device's bytes begin as a JPEG file does.
bool looksLikeJpeg(QIODevice& device);

// A JPEG file's size as stored and its Exif orientation.
struct JpegHeader {
    QSize size;
    Orientation orientation = Upright;
};

// Reads the header alone; nullopt when it is damaged or the picture is over the budget of
// picture_budget.h.
std::optional<JpegHeader> readJpegHeader(QIODevice& device);

// Decodes the part `clip` of the stored picture (stored coordinates) into an image of `size`
// pixels, as stored (not turned upright). The picture is decoded at the smallest eighth of its
// size that still covers `size`, and averaged down from there one row at a time. A null image
// when the file is damaged or the decode would go over the budget.
QImage readJpeg(QIODevice& device, const QRect& clip, QSize size);

} // namespace platform
