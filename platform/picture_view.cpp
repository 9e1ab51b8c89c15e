#include "platform/picture_view.h"

#include "platform/picture_file.h"

#include <QMouseEvent>
#include <QPainter>
#include <QStyle>

namespace platform {

PictureView::PictureView(QWidget* parent) : QFrame(parent) {}

bool PictureView::loadPicture(const QString& path) {
    if (path.isEmpty()) {
        clearPicture();
        return true;
    }
    if (!decode(path))
        return false;
    path_ = path;
    update();
    return true;
}

void PictureView::clearPicture() {
    path_.clear();
    ownSize_ = {};
    decoded_ = {};
    triedSize_ = {};
    shown_ = {};
    update();
}

void PictureView::setStretch(bool on) {
    stretch_ = on;
    update();
}

QSize PictureView::wantedDecodeSize() const {
    return stretch_ ? shrunkToBox(ownSize_, contentsRect().size()) : ownSize_;
}

bool PictureView::decode(const QString& path) {
    const QSize inside = contentsRect().size();
    const bool stretched = stretch_;
    auto read = readPicture(path, [inside, stretched](QSize own) {
        return stretched ? shrunkToBox(own, inside) : own;
    });
    if (!read)
        return false;
    ownSize_ = read->ownPixels;
    decoded_ = std::move(read->image);
    triedSize_ = wantedDecodeSize();
    shown_ = {};
    return true;
}

// A view resized or switched between stretched and own size since the last decode is decoded
// again at what it now shows; a file that has gone meanwhile leaves the picture as it was.
void PictureView::decodeForShownSize() {
    const QSize wanted = wantedDecodeSize();
    if (wanted == decoded_.size() || wanted == triedSize_)
        return;
    triedSize_ = wanted;
    decode(path_);
}

void PictureView::paintEvent(QPaintEvent* e) {
    QFrame::paintEvent(e);
    if (!hasPicture())
        return;
    decodeForShownSize();
    const QRect inside = contentsRect();
    QPainter painter(this);
    if (!stretch_) {
        painter.drawImage(QStyle::alignedRect(layoutDirection(), Qt::AlignLeft | Qt::AlignVCenter,
                                              decoded_.size(), inside),
                          decoded_);
        return;
    }
    if (shown_.size() != inside.size())
        shown_ = decoded_.scaled(inside.size(), Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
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
