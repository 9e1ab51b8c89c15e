#include "platform/widgets/picture_view.h"

#include "platform/picture_decoding/picture_file.h"

#include <QMouseEvent>
#include <QPainter>
#include <QStyle>

#include <algorithm>

namespace platform {

QSize decodeSizeFor(DecodeAt at, QSize own, QSize inside, QSize outside, QSize limit) {
    switch (at) {
    case DecodeAt::Inside:
        return shrunkToBox(own, inside);
    case DecodeAt::Outside:
        return shrunkToBox(own, outside);
    case DecodeAt::Width: {
        const int shown = outside.width();
        if (shown <= 0 || own.width() <= shown)
            return own;
        return {shown, std::max(1, qRound(double(shown) * own.height() / own.width()))};
    }
    case DecodeAt::Limit:
        if (own.width() <= limit.width() && own.height() <= limit.height())
            return own;
        return own.scaled(limit, Qt::KeepAspectRatio);
    }
    return own;
}

PictureView::PictureView(QWidget* parent) : QFrame(parent) {}

void PictureView::setDecodeAt(DecodeAt at, QSize limit) {
    decodeAt_ = at;
    limit_ = limit;
}

void PictureView::setScaling(Scaling scaling) {
    scaling_ = scaling;
    update();
}

bool PictureView::loadPicture(const QString& path) {
    if (path.isEmpty()) {
        clearPicture();
        return true;
    }
    if (holdsDecoded(path))
        return true;
    if (!(stretch_ ? decode(path) : decodeOwnSize(path)))
        return false;
    path_ = path;
    update();
    return true;
}

void PictureView::clearPicture() {
    path_.clear();
    version_ = {};
    ownSize_ = {};
    decoded_ = {};
    decodedPart_ = {};
    shown_ = {};
    update();
}

void PictureView::setStretch(bool on) {
    stretch_ = on;
    decoded_ = {};
    decodedPart_ = {};
    shown_ = {};
    update();
}

void PictureView::place(const QRect& geometry) {
    setGeometry(geometry);
    if (!stretch_ || !hasPicture())
        return;
    const QSize wanted = decodeSize(ownSize_);
    if (decoded_.width() < wanted.width() || decoded_.height() < wanted.height())
        decode(path_);
}

// The view's device pixels, so that a picture stays sharp on a scaled screen.
QSize PictureView::decodeSize(QSize own) const {
    const qreal ratio = devicePixelRatioF();
    return decodeSizeFor(decodeAt_, own, contentsRect().size() * ratio, size() * ratio,
                         limit_ * ratio);
}

// Whether decoding `path` now would give what the view holds: the same file, unchanged since it
// was decoded, stretched at the present decode size or at its own size covering what is seen.
bool PictureView::holdsDecoded(const QString& path) const {
    if (path != path_ || !hasPicture() || fileVersion(path) != version_)
        return false;
    if (stretch_)
        return !decoded_.isNull() && decoded_.size() == decodeSize(ownSize_);
    const QRect seen = seenPart();
    return seen.isEmpty() || decodedPart_.contains(seen);
}

// Decodes what is about to be painted and the pixels held do not cover: a stretched picture
// after a change of the way of showing, or at its own size a part come into sight. A file gone
// meanwhile leaves what is held.
void PictureView::decodeForPainting() {
    if (!hasPicture())
        return;
    if (stretch_) {
        if (decoded_.isNull())
            decode(path_);
        return;
    }
    const QRect seen = seenPart();
    if (!seen.isEmpty() && !decodedPart_.contains(seen))
        decodePart(path_, seen);
}

bool PictureView::decode(const QString& path) {
    const FileVersion version = fileVersion(path);
    auto read = readPicture(path, [this](QSize own) { return decodeSize(own); });
    if (!read)
        return false;
    version_ = version;
    ownSize_ = read->ownPixels;
    decoded_ = std::move(read->image);
    decodedPart_ = {};
    shown_ = {};
    return true;
}

bool PictureView::decodeOwnSize(const QString& path) {
    const FileVersion version = fileVersion(path);
    const auto own = readPictureSize(path);
    if (!own)
        return false;
    const QSize before = ownSize_;
    ownSize_ = *own;
    if (!decodePart(path, seenPart())) {
        ownSize_ = before;
        return false;
    }
    version_ = version;
    return true;
}

// Where the picture at its own size lies in the view.
QRect PictureView::ownSizeRect() const {
    return QStyle::alignedRect(layoutDirection(), Qt::AlignLeft | Qt::AlignVCenter, ownSize_,
                               contentsRect());
}

// The part of the picture at its own size, in its own pixels, that can be seen: what lies
// outside the view's inside or outside the widgets it stands in is never painted.
QRect PictureView::seenPart() const {
    QRect seen = contentsRect();
    QPoint at = pos();
    for (const QWidget* widget = this; !widget->isWindow() && widget->parentWidget();) {
        widget = widget->parentWidget();
        seen &= QRect(-at, widget->size());
        at += widget->pos();
    }
    const QRect own = ownSizeRect();
    return (seen & own).translated(-own.topLeft());
}

// Reads `part` of the picture at its own size, pixel for pixel; nothing when it is empty.
bool PictureView::decodePart(const QString& path, const QRect& part) {
    if (part.isEmpty()) {
        decoded_ = {};
        decodedPart_ = {};
        return true;
    }
    auto read = readPicturePart(path, QRectF(-part.topLeft(), QSizeF(ownSize_)), part.size());
    if (!read)
        return false;
    decoded_ = std::move(read->image);
    decodedPart_ = decoded_.isNull() ? QRect() : read->on.toRect().translated(part.topLeft());
    return true;
}

void PictureView::paintEvent(QPaintEvent* e) {
    QFrame::paintEvent(e);
    decodeForPainting();
    if (decoded_.isNull())
        return;
    const QRect inside = contentsRect();
    QPainter painter(this);
    if (!stretch_) {
        // Only what falls inside the frame is shown; the frame stays whole.
        const QRect held = decodedPart_.translated(ownSizeRect().topLeft());
        const QRect part = held.intersected(inside);
        painter.drawImage(part.topLeft(), decoded_, part.translated(-held.topLeft()));
        return;
    }
    if (scaling_ == Scaling::Bilinear) {
        painter.setRenderHint(QPainter::SmoothPixmapTransform);
        painter.drawImage(inside, decoded_);
        return;
    }
    const qreal ratio = devicePixelRatioF();
    const QSize device = inside.size() * ratio;
    if (shown_.size() != device) {
        shown_ = decoded_.scaled(device, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
        shown_.setDevicePixelRatio(ratio);
    }
    painter.drawImage(inside.topLeft(), shown_);
}

void PictureView::mousePressEvent(QMouseEvent* e) {
    emit MouseDown(e->button(), e->globalPosition().toPoint());
    QFrame::mousePressEvent(e);
}

// The second press of a left double-click is the double-click alone.
void PictureView::mouseDoubleClickEvent(QMouseEvent* e) {
    if (e->button() == Qt::LeftButton)
        emit DblClick();
    else
        mousePressEvent(e);
}

} // namespace platform
