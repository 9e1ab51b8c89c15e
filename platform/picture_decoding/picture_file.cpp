/*
 * Opens a stored picture and decodes it upright, whole or in part, at a size chosen for display.
 * readPicture and readPictureSize report the upright size, falling back to the decoded image's
 * size when the stored size is invalid. readPicturePart maps a target rectangle on a drawing
 * surface back onto the picture. It decodes only the visible clip at about its drawn size and
 * returns it with the surface rectangle it covers.
 */
#include "platform/picture_decoding/picture_file.h"

#include "platform/picture_decoding/stored_picture.h"

namespace platform {

namespace {

// The picture whole, at `shown` pixels upright, turned upright.
QImage readUpright(StoredPicture& picture, QSize shown) {
    const Orientation orientation = picture.orientation();
    const QSize stored = picture.size();
    // The wanted size is upright, so it is turned back to the stored orientation for the read; the
    // result is then turned upright.
    const QImage image = picture.read(QRect(QPoint(0, 0), stored), uprightSize(shown, orientation));
    return turnedUpright(image, orientation);
}

} // namespace

std::optional<DecodedPicture> readPicture(const QString& path, const DecodeSize& decodeSize) {
    const auto picture = StoredPicture::open(path);
    if (!picture)
        return std::nullopt;
    const QSize own = uprightSize(picture->size(), picture->orientation());
    QSize shown = own;
    // decodeSize is asked only when the own size is known; an empty or invalid answer keeps the
    // own size.
    if (own.isValid() && decodeSize) {
        const QSize asked = decodeSize(own);
        if (asked.isValid() && !asked.isEmpty())
            shown = asked;
    }
    QImage image = readUpright(*picture, shown);
    if (image.isNull())
        return std::nullopt;
    return DecodedPicture{own.isValid() ? own : image.size(), std::move(image)};
}

std::optional<QSize> readPictureSize(const QString& path) {
    const auto picture = StoredPicture::open(path);
    if (!picture)
        return std::nullopt;
    if (picture->size().isValid())
        return uprightSize(picture->size(), picture->orientation());
    const QImage image = readUpright(*picture, {});
    return image.isNull() ? std::nullopt : std::optional<QSize>(image.size());
}

std::optional<PicturePart> readPicturePart(const QString& path, const QRectF& target,
                                           QSize surface) {
    const auto picture = StoredPicture::open(path);
    if (!picture)
        return std::nullopt;
    const Orientation orientation = picture->orientation();
    const QSize own = uprightSize(picture->size(), orientation);
    // With no known size or an empty target nothing can be scaled, so the whole picture is decoded
    // and returned with the target as given.
    if (!own.isValid() || target.isEmpty()) {
        QImage image = readUpright(*picture, own);
        if (image.isNull())
            return std::nullopt;
        return PicturePart{std::move(image), target};
    }
    const QRectF visible = target.intersected(QRectF(QPointF(0, 0), QSizeF(surface)));
    // Picture pixels per surface unit: own width 4000 over a target 400 wide gives sx 10, so
    // visible x 100 to 300 in a target at 0 becomes columns 1000 to 3000.
    const double sx = own.width() / target.width();
    const double sy = own.height() / target.height();
    const QRect clip = QRectF((visible.x() - target.x()) * sx, (visible.y() - target.y()) * sy,
                              visible.width() * sx, visible.height() * sy)
                           .toAlignedRect()
                           .intersected(QRect(QPoint(0, 0), own));
    // Wholly off the surface gives an empty part, not a failure.
    if (clip.isEmpty())
        return PicturePart{};
    // The surface rectangle the clip really covers, a little larger than visible because
    // toAlignedRect rounds outward.
    const QRectF on(target.x() + clip.x() / sx, target.y() + clip.y() / sy, clip.width() / sx,
                    clip.height() / sy);
    // At least one pixel, and never more than the clip's own pixels.
    const QSize shown = on.size().toSize().expandedTo(QSize(1, 1)).boundedTo(clip.size());
    const QImage image = picture->read(storedRect(clip, picture->size(), orientation),
                                       uprightSize(shown, orientation));
    if (image.isNull())
        return std::nullopt;
    return PicturePart{turnedUpright(image, orientation), on};
}

QSize shrunkToBox(QSize own, QSize box) {
    // An empty box means no limit.
    return box.isEmpty() ? own : own.boundedTo(box);
}

} // namespace platform
