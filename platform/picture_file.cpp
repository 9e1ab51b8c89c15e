#include "platform/picture_file.h"

#include "platform/textfile.h"

#include <QFile>
#include <QImageReader>

namespace platform {

std::optional<DecodedPicture> readPicture(const QString& path, const DecodeSize& decodeSize) {
    QFile file;
    if (!openRegularFile(file, path))
        return std::nullopt;
    QImageReader reader(&file);
    const QSize own = reader.size();
    if (own.isValid() && decodeSize) {
        const QSize scaled = decodeSize(own);
        if (scaled.isValid() && !scaled.isEmpty() && scaled != own)
            reader.setScaledSize(scaled);
    }
    QImage image = reader.read();
    if (image.isNull())
        return std::nullopt;
    return DecodedPicture{own.isValid() && !own.isEmpty() ? own : image.size(), std::move(image)};
}

std::optional<QSize> readPictureSize(const QString& path) {
    QFile file;
    if (!openRegularFile(file, path))
        return std::nullopt;
    QImageReader reader(&file);
    const QSize own = reader.size();
    if (own.isValid() && !own.isEmpty())
        return own;
    const QImage image = reader.read();
    return image.isNull() ? std::nullopt : std::optional<QSize>(image.size());
}

QSize shrunkToBox(QSize own, QSize box) {
    return !box.isEmpty() && own.width() > box.width() && own.height() > box.height() ? box : own;
}

} // namespace platform
