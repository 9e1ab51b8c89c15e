#include "mainwin/image_box.h"

#include "platform/twips.h"

#include <QImageReader>

namespace mainwin {

ImageBox::ImageBox(QWidget* parent) : QLabel(parent) {
    setFrameShape(QFrame::Box);
    setScaledContents(true);
}

void ImageBox::setGeometryTwips(const QRect& twips) {
    twips_ = twips;
    setGeometry(platform::pixelRect(twips.left(), twips.top(), twips.width(), twips.height()));
    // A stretched picture decoded for a smaller box is decoded again at the new size.
    if (stretch_ && hasPicture() && (decoded_.width() < width() || decoded_.height() < height())) {
        if (decode(path_, ownSize_)) {
            showDecoded();
        }
    }
}

void ImageBox::moveTwips(int left, int top) {
    setGeometryTwips(QRect(left, top, twips_.width(), twips_.height()));
}

void ImageBox::resizeTwips(int width, int height) {
    setGeometryTwips(QRect(twips_.left(), twips_.top(), width, height));
}

bool ImageBox::loadPicture(const QString& path) {
    if (path.isEmpty()) {
        clearPicture();
        return true;
    }
    QImageReader reader(path);
    const QSize own = reader.size();
    if (!decode(path, own)) {
        return false;
    }
    path_ = path;
    ownSize_ = own.isValid() ? own : decoded_.size();
    showDecoded();
    return true;
}

bool ImageBox::decode(const QString& path, QSize ownSize) {
    QImageReader reader(path);
    const QSize target = size();
    // Decoding at the shown size spares a full decode of a large photograph.
    if (stretch_ && ownSize.isValid() && !target.isEmpty() && ownSize.width() > target.width() &&
        ownSize.height() > target.height()) {
        reader.setScaledSize(target);
    }
    QImage image = reader.read();
    if (image.isNull() || image.size().isEmpty()) {
        return false;
    }
    decoded_ = std::move(image);
    return true;
}

void ImageBox::clearPicture() {
    path_.clear();
    ownSize_ = {};
    decoded_ = {};
    clear();
}

QSize ImageBox::pictureSizeTwips() const {
    return ownSize_ * platform::TwipsPerPixel;
}

void ImageBox::setStretch(bool on) {
    stretch_ = on;
    setScaledContents(on);
    if (hasPicture()) {
        decode(path_, ownSize_);
        showDecoded();
    }
}

void ImageBox::showDecoded() {
    if (!stretch_) {
        resizeTwips(ownSize_.width() * platform::TwipsPerPixel,
                    ownSize_.height() * platform::TwipsPerPixel);
    }
    setPixmap(QPixmap::fromImage(decoded_));
}

} // namespace mainwin
