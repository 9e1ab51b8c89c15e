#pragma once

#include <QByteArray>
#include <QImage>
#include <QRect>
#include <QSize>

namespace platform {

// How a camera stored a photograph relative to upright, as its Exif orientation tag says:
// 1 upright, 2 mirrored, 3 upside down, 4 flipped, 5 transposed, 6 turned a quarter to the
// left (shown turned right), 7 transversed, 8 turned a quarter to the right (shown turned left).
// 5 to 8 store the picture on its side.
using Orientation = int;
constexpr Orientation Upright = 1;

// The orientation an Exif block (the contents of a JPEG APP1 segment, starting "Exif\0\0")
// gives; Upright when it holds no orientation or is damaged.
Orientation exifOrientation(const QByteArray& app1);

// The picture's size shown upright, from its size as stored; being a swap, the same turns an
// upright size into the stored one.
QSize uprightSize(QSize stored, Orientation orientation);

// The part of the stored picture that shows as `upright` once turned upright.
QRect storedRect(const QRect& upright, QSize stored, Orientation orientation);

// A stored picture turned upright.
QImage turnedUpright(const QImage& stored, Orientation orientation);

} // namespace platform
