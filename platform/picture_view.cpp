/*
 * Shows one picture file in a frame, decoding it through readPicture at a size chosen from the
 * stretch flag, the DecodeAt mode and the view's geometry. decode stores the own size and the
 * decoded image, and drops the cached scaled copy. place re-decodes only when the view has grown
 * beyond the decoded size. paintEvent draws the image unscaled, lets the painter scale it, or
 * draws a cached smooth scale.
 */
#include "platform/picture_view.h"

#include "platform/picture_file.h"

#include <QMouseEvent>
#include <QPainter>
#include <QStyle>

#include <algorithm>

namespace platform {

// Inside and Outside shrink to the contents box or the whole widget only when the picture is
// larger both ways. Width keeps proportions: 4000×3000 at 800 wide gives 800×600. Limit fits the
// picture inside limit when either side is over.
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

// The new mode takes effect only at the next decode; nothing is re-read here.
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
    // On failure, path_ and the current picture stay as they were.
    if (!decode(path))
        return false;
    path_ = path;
    return true;
}

void PictureView::clearPicture() {
    path_.clear();
    ownSize_ = {};
    decoded_ = {};
    shown_ = {};
    update();
}

void PictureView::setStretch(bool on) {
    stretch_ = on;
    // The decode size depends on stretch_, so the picture is read again; a failed read keeps the
    // old image.
    if (hasPicture())
        decode(path_);
    update();
}

void PictureView::place(const QRect& geometry) {
    setGeometry(geometry);
    if (!stretch_ || !hasPicture())
        return;
    const QSize wanted = decodeSize(ownSize_);
    // Only a growing view re-reads; a smaller one keeps the larger decode, and painting scales it
    // down.
    if (decoded_.width() < wanted.width() || decoded_.height() < wanted.height())
        decode(path_);
}

QSize PictureView::decodeSize(QSize own) const {
    if (!stretch_)
        return own;
    return decodeSizeFor(decodeAt_, own, contentsRect().size(), size(), limit_);
}

bool PictureView::decode(const QString& path) {
    // readPicture calls the lambda during this call, so it sees the view's current geometry and
    // mode.
    auto read = readPicture(path, [this](QSize own) { return decodeSize(own); });
    if (!read)
        return false;
    ownSize_ = read->ownPixels;
    decoded_ = std::move(read->image);
    // Clearing shown_ makes paintEvent rescale the new image.
    shown_ = {};
    update();
    return true;
}

void PictureView::paintEvent(QPaintEvent* e) {
    QFrame::paintEvent(e);
    if (decoded_.isNull())
        return;
    const QRect inside = contentsRect();
    QPainter painter(this);
    if (!stretch_) {
        // Only what falls inside the frame is shown; the frame stays whole.
        const QRect aligned = QStyle::alignedRect(
            layoutDirection(), Qt::AlignLeft | Qt::AlignVCenter, decoded_.size(), inside);
        const QRect part = aligned.intersected(inside);
        painter.drawImage(part.topLeft(), decoded_, part.translated(-aligned.topLeft()));
        return;
    }
    if (scaling_ == Scaling::Bilinear) {
        painter.setRenderHint(QPainter::SmoothPixmapTransform);
        painter.drawImage(inside, decoded_);
        return;
    }
    // The smooth scale is cached and redone only when the inside changes size or a new picture has
    // been decoded.
    if (shown_.size() != inside.size())
        shown_ = decoded_.scaled(inside.size(), Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    painter.drawImage(inside.topLeft(), shown_);
}

void PictureView::mousePressEvent(QMouseEvent* e) {
    // QFrame's own handling runs after the signal, as for any press.
    emit MouseDown(e->button(), e->globalPosition().toPoint());
    QFrame::mousePressEvent(e);
}

// The second press of a left double-click is the double-click alone.
void PictureView::mouseDoubleClickEvent(QMouseEvent* e) {
    // Any other button counts as one more press.
    if (e->button() == Qt::LeftButton)
        emit DblClick();
    else
        mousePressEvent(e);
}

} // namespace platform
