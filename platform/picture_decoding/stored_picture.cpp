#include "platform/picture_decoding/stored_picture.h"

#include "platform/core/textfile.h"
#include "platform/picture_decoding/jpeg_reader.h"
#include "platform/picture_decoding/picture_budget.h"
#include "platform/picture_decoding/row_shrinker.h"

#include <QImageReader>

namespace platform {

namespace {

Orientation orientationOf(QImageIOHandler::Transformations transformation) {
    switch (transformation) {
    case QImageIOHandler::TransformationMirror:
        return 2;
    case QImageIOHandler::TransformationRotate180:
        return 3;
    case QImageIOHandler::TransformationFlip:
        return 4;
    case QImageIOHandler::TransformationFlipAndRotate90:
        return 5;
    case QImageIOHandler::TransformationRotate90:
        return 6;
    case QImageIOHandler::TransformationMirrorAndRotate90:
        return 7;
    case QImageIOHandler::TransformationRotate270:
        return 8;
    default:
        return Upright;
    }
}

qint64 bytesOf(QSize size, int bytesPerPixel) {
    return qint64(size.width()) * size.height() * bytesPerPixel;
}

// Qt's GIF reader does not tell its format: it decodes to 32 bits a pixel. Any other reader that
// does not tell is taken to decode at 16 bits a channel.
int decodedBytesPerPixel(QImageReader& reader) {
    const int bits = QImage::toPixelFormat(reader.imageFormat()).bitsPerPixel();
    if (bits > 0)
        return (bits + 7) / 8;
    return reader.format() == "gif" ? 4 : 8;
}

// Qt's readers refuse on their own what would go over the budget, whatever a header claims.
void limitQtReaders() {
    static const bool limited = [] {
        QImageReader::setAllocationLimit(int(PictureMemoryBudget >> 20));
        return true;
    }();
    Q_UNUSED(limited);
}

} // namespace

std::unique_ptr<StoredPicture> StoredPicture::open(const QString& path) {
    std::unique_ptr<StoredPicture> picture(new StoredPicture);
    if (!openRegularFile(picture->file_, path))
        return nullptr;
    if (looksLikeJpeg(picture->file_)) {
        const auto header = readJpegHeader(picture->file_);
        if (!header)
            return nullptr;
        picture->jpeg_ = true;
        picture->size_ = header->size;
        picture->orientation_ = header->orientation;
        return picture;
    }
    limitQtReaders();
    QImageReader reader(&picture->file_);
    reader.setAutoTransform(false);
    if (!reader.canRead())
        return nullptr;
    const QSize size = reader.size();
    picture->size_ = size.isValid() && !size.isEmpty() ? size : QSize();
    picture->orientation_ = orientationOf(reader.transformation());
    picture->bytesPerPixel_ = decodedBytesPerPixel(reader);
    if (bytesOf(picture->size_, picture->bytesPerPixel_) > PictureMemoryBudget)
        return nullptr;
    return picture;
}

QImage StoredPicture::read(const QRect& clip, QSize size) {
    if (!file_.seek(0))
        return {};
    if (jpeg_)
        return readJpeg(file_, clip, size);
    return readByQt(clip, size);
}

// Qt's readers other than JPEG decode the whole picture before they clip and scale it; the
// part wanted is then turned to 32 bits and shrunk here a row at a time, so that no second copy
// of the whole picture is made.
QImage StoredPicture::readByQt(const QRect& clip, QSize size) {
    QImageReader reader(&file_);
    reader.setAutoTransform(false);
    if (!size_.isValid())
        return reader.read();
    const bool whole = clip == QRect(QPoint(0, 0), size_) && size == size_;
    const QSize shrunk = clip.size().boundedTo(size);
    const qint64 afterDecoding = whole
                                     ? (bytesPerPixel_ == 4 ? 0 : bytesOf(size_, 4))
                                     : bytesOf(shrunk, 4) + (shrunk == size ? 0 : bytesOf(size, 4));
    if (bytesOf(size_, bytesPerPixel_) + afterDecoding > PictureMemoryBudget)
        return {};
    QImage image = reader.read();
    if (image.isNull() || image.size() != size_)
        return {};
    const QImage::Format format =
        image.hasAlphaChannel() ? QImage::Format_ARGB32_Premultiplied : QImage::Format_RGB32;
    if (whole) {
        image.convertTo(format); // in place where Qt can
        return image;
    }
    RowShrinker shrinker(clip.size(), shrunk, format);
    for (int y = clip.top(); y <= clip.bottom(); ++y) {
        const QImage row = image.copy(clip.left(), y, clip.width(), 1).convertToFormat(format);
        shrinker.addRow(row.constBits());
    }
    image = {};
    if (shrunk == size)
        return shrinker.image();
    return shrinker.image().scaled(size, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
}

} // namespace platform
