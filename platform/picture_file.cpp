/*
 * Reads picture files through QImageReader, always after openRegularFile, using the header's size
 * to choose how much to decode. readPicture decodes the whole picture at a size the caller picks.
 * readPictureSize decodes only when the header lacks a size. readPicturePart maps the visible part
 * of a target rectangle into picture pixels and decodes only that clip.
 */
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
        // An invalid, empty or unchanged size leaves the reader at the picture's own size.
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

std::optional<PicturePart> readPicturePart(const QString& path, const QRectF& target,
                                           QSize surface) {
    QFile file;
    if (!openRegularFile(file, path))
        return std::nullopt;
    QImageReader reader(&file);
    const QSize own = reader.size();
    // Without a known size no clip can be worked out, so the whole picture is returned to be drawn
    // into target.
    if (!own.isValid() || own.isEmpty() || target.isEmpty()) {
        QImage image = reader.read();
        if (image.isNull())
            return std::nullopt;
        return PicturePart{std::move(image), target};
    }
    const QRectF visible = target.intersected(QRectF(QPointF(0, 0), QSizeF(surface)));
    const double sx = own.width() / target.width();
    const double sy = own.height() / target.height();
    // Own 4000×3000 in target (−1000, 0, 2000, 1500) on an 800×600 surface: sx = sy = 2 and
    // visible is (0, 0, 800, 600), so the clip is (2000, 0, 1600, 1200), on is (0, 0, 800, 600)
    // and 800×600 becomes the scaled size.
    const QRect clip = QRectF((visible.x() - target.x()) * sx, (visible.y() - target.y()) * sy,
                              visible.width() * sx, visible.height() * sy)
                           .toAlignedRect()
                           .intersected(QRect(QPoint(0, 0), own));
    if (clip.isEmpty())
        return reader.canRead() ? std::optional(PicturePart{}) : std::nullopt;
    // `on` is recomputed from the clip, which was widened to whole pixels, so it may reach
    // slightly past the visible area.
    const QRectF on(target.x() + clip.x() / sx, target.y() + clip.y() / sy, clip.width() / sx,
                    clip.height() / sy);
    reader.setClipRect(clip);
    const QSize shown = on.size().toSize().expandedTo(QSize(1, 1));
    // The clip is scaled only when the shown size is smaller both ways; otherwise it decodes at
    // its own pixels and the painter scales it.
    if (shown.width() < clip.width() && shown.height() < clip.height())
        reader.setScaledSize(shown);
    QImage image = reader.read();
    if (image.isNull())
        return std::nullopt;
    return PicturePart{std::move(image), on};
}

QSize shrunkToBox(QSize own, QSize box) {
    return !box.isEmpty() && own.width() > box.width() && own.height() > box.height() ? box : own;
}

} // namespace platform
