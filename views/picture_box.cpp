/*
 * Shows one picture stretched over the widget and turns mouse presses into MouseDown and DblClick
 * signals. loadPicture keeps the file's own size for pictureSize.
 */
#include "views/picture_box.h"

#include "platform/picture_file.h"

#include <QMouseEvent>
#include <QPainter>

#include <algorithm>

namespace views {

PictureBox::PictureBox(QWidget* parent) : QWidget(parent) {}

bool PictureBox::loadPicture(const QString& path) {
    // The box is cleared first, so every failed load leaves it empty.
    clearPicture();
    if (path.isEmpty())
        return false;
    // A large photograph is decoded at the width shown, sparing a full decode.
    const int shown = width();
    auto read = platform::readPicture(path, [shown](QSize own) {
        // Before layout (width 0), or for a narrow picture, the file is decoded at its own size; a
        // 4000 × 3000 photo in a 400-wide box decodes at 400 × 300.
        if (shown <= 0 || own.width() <= shown)
            return own;
        return QSize(shown, std::max(1, qRound(double(shown) * own.height() / own.width())));
    });
    if (!read)
        return false;
    ownSize_ = read->ownPixels;
    image_ = std::move(read->image);
    update();
    return true;
}

void PictureBox::clearPicture() {
    ownSize_ = {};
    image_ = {};
    update();
}

void PictureBox::paintEvent(QPaintEvent*) {
    if (image_.isNull())
        return;
    QPainter painter(this);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    painter.drawImage(rect(), image_);
}

void PictureBox::mousePressEvent(QMouseEvent* e) {
    emit MouseDown(e->button(), e->globalPosition().toPoint());
}

// The second press of a left double-click is the double-click alone.
void PictureBox::mouseDoubleClickEvent(QMouseEvent* e) {
    // A second press of any other button still goes out as MouseDown.
    if (e->button() == Qt::LeftButton)
        emit DblClick();
    else
        mousePressEvent(e);
}

} // namespace views
