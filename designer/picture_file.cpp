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

} // namespace designer
