#include "designer/picture_file.h"

#include "platform/textfile.h"

#include <QFile>
#include <QImageReader>

namespace designer {

namespace {

// Enough for the preview page even when the spin button makes the picture several times
// larger than the page; printing and saving read the file again at their own resolution.
constexpr int LargestPreviewPixels = 1024;

} // namespace

std::optional<PictureFile> readPictureFile(const QString& path) {
    QFile file;
    if (!platform::openRegularFile(file, path))
        return std::nullopt;
    QImageReader reader(&file);
    const QSize own = reader.size();
    if (own.isValid() &&
        (own.width() > LargestPreviewPixels || own.height() > LargestPreviewPixels))
        reader.setScaledSize(
            own.scaled(LargestPreviewPixels, LargestPreviewPixels, Qt::KeepAspectRatio));
    QImage image = reader.read();
    if (image.isNull())
        return std::nullopt;
    return PictureFile{own.isValid() ? own : image.size(), std::move(image)};
}

std::optional<QSize> pictureSize(const QString& path) {
    QFile file;
    if (!platform::openRegularFile(file, path))
        return std::nullopt;
    QImageReader reader(&file);
    const QSize own = reader.size();
    if (own.isValid())
        return own;
    const QImage image = reader.read();
    return image.isNull() ? std::nullopt : std::optional<QSize>(image.size());
}

std::optional<QImage> readPictureAtMost(const QString& path, QSize size) {
    QFile file;
    if (!platform::openRegularFile(file, path))
        return std::nullopt;
    QImageReader reader(&file);
    const QSize own = reader.size();
    if (own.isValid() && size.isValid() && size.width() < own.width() &&
        size.height() < own.height())
        reader.setScaledSize(size);
    QImage image = reader.read();
    if (image.isNull())
        return std::nullopt;
    return image;
}

} // namespace designer
