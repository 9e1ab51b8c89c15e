#include "mainwin/image_box.h"

#include "platform/textfile.h"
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
        if (decode(path_)) {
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
    if (!decode(path)) {
        return false;
    }
    path_ = path;
    showDecoded();
    return true;
}

bool ImageBox::decode(const QString& path) {
    QFile file;
    if (!platform::openRegularFile(file, path)) {
        return false;
    }
    QImageReader reader(&file);
    const QSize own = reader.size();
    const QSize target = size();
    // Decoding at the shown size spares a full decode of a large photograph.
    if (stretch_ && own.isValid() && !target.isEmpty() && own.width() > target.width() &&
        own.height() > target.height()) {
        reader.setScaledSize(target);
    }
    QImage image = reader.read();
    if (image.isNull() || image.size().isEmpty()) {
        return false;
    }
    decoded_ = std::move(image);
    ownSize_ = own.isValid() ? own : decoded_.size();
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
        decode(path_);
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
