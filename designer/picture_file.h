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

} // namespace designer
