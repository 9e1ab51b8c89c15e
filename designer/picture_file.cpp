#include "designer/picture_file.h"

namespace designer {

namespace {

// Enough for the preview page even when the spin button makes the picture several times
// larger than the page; printing and saving read the file again at their own resolution.
constexpr int LargestPreviewPixels = 1024;

} // namespace

std::optional<platform::DecodedPicture> readPictureFile(const QString& path) {
    return platform::readPicture(path, [](QSize own) {
        if (own.width() <= LargestPreviewPixels && own.height() <= LargestPreviewPixels)
            return own;
        return own.scaled(LargestPreviewPixels, LargestPreviewPixels, Qt::KeepAspectRatio);
    });
}

} // namespace designer
