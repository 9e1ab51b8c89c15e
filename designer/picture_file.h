#pragma once

#include <QImage>
#include <QSize>
#include <QString>

#include <optional>

namespace designer {

// A picture read for the preview: its own size, and its pixels at most as large as the
// preview can use, so that a large photograph is not decoded whole.
struct PictureFile {
    QSize ownPixels;
    QImage image;
};

// nullopt when the file is missing or holds no picture Qt can read.
std::optional<PictureFile> readPictureFile(const QString& path);

// The picture's own size without decoding it; nullopt as above.
std::optional<QSize> pictureSize(const QString& path);

// The picture decoded at `size` when that is smaller than its own, else at its own size;
// nullopt as above.
std::optional<QImage> readPictureAtMost(const QString& path, QSize size);

} // namespace designer
