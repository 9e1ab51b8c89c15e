#pragma once

#include <QImage>
#include <QRectF>
#include <QSize>
#include <QString>

#include <functional>
#include <optional>

namespace platform {

// A picture file as read for showing: its own size, and its pixels decoded no larger than the
// reader needs, so that a large photograph is not decoded whole. Both are upright: a photograph
// the camera stored on its side (Exif orientation) is turned as the camera meant it.
struct DecodedPicture {
    QSize ownPixels;
    QImage image;
};

// The size to decode at, given the picture's own size; an invalid size keeps the own size.
using DecodeSize = std::function<QSize(QSize own)>;

// Reads a picture from a regular file only, so that a pipe or a device in a picture's place
// cannot hang the program. nullopt when the file is missing, is not a regular file, holds no
// picture the program can read, or costs more to decode than picture_budget.h allows.
std::optional<DecodedPicture> readPicture(const QString& path, const DecodeSize& decodeSize = {});

// The picture's own size, decoding it only when its header does not tell; nullopt as above.
std::optional<QSize> readPictureSize(const QString& path);

// The part of a picture that lands on a surface of `surface` pixels when the whole picture is
// drawn into `target` (surface coordinates), and the rectangle of the surface it goes to.
struct PicturePart {
    QImage image; // null when no part of the picture lands on the surface
    QRectF on;
};

// Reads only that part, decoded in each direction no finer than the surface shows it, so that a
// photograph far larger than the surface is never decoded whole. nullopt as above.
std::optional<PicturePart> readPicturePart(const QString& path, const QRectF& target,
                                           QSize surface);

// The decode size for a box that stretches its picture: in each direction the box's size,
// or the picture's own where the picture is smaller, since more is never shown.
QSize shrunkToBox(QSize own, QSize box);

} // namespace platform
