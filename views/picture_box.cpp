#include "views/picture_box.h"

#include "platform/textfile.h"

#include <QFile>
#include <QImageReader>
#include <QMouseEvent>
#include <QPainter>

#include <algorithm>

namespace views {

PictureBox::PictureBox(QWidget* parent) : QWidget(parent) {}

bool PictureBox::loadPicture(const QString& path) {
    clearPicture();
    if (path.isEmpty())
        return false;
    QFile file;
    if (!platform::openRegularFile(file, path))
        return false;
    QImageReader reader(&file);
    const QSize own = reader.size();
    // A large photograph is decoded at the width shown, sparing a full decode.
    if (own.isValid() && width() > 0 && own.width() > width()) {
        const int height = std::max(1, qRound(double(width()) * own.height() / own.width()));
        reader.setScaledSize(QSize(width(), height));
    }
    QImage image = reader.read();
    if (image.isNull())
        return false;
    ownSize_ = own.isValid() && !own.isEmpty() ? own : image.size();
    image_ = std::move(image);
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
    if (e->button() == Qt::LeftButton)
        emit DblClick();
    else
        mousePressEvent(e);
}

} // namespace views
