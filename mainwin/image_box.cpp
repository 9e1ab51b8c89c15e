/*
 * Shows a picture file in a framed label whose place and size are held in twips and turned into
 * pixels on every change. Loading goes through decode(), which with stretch on asks the picture
 * reader for an image no larger than the box's present pixel size. showDecoded() then either gives
 * the box the picture's own size (stretch off) or lets the label scale the pixmap to the box.
 * path_, ownSize_ and decoded_ together describe the shown picture, and an empty ownSize_ means
 * there is none.
 */
#include "mainwin/image_box.h"

#include "platform/picture_file.h"
#include "platform/twips.h"

namespace mainwin {

ImageBox::ImageBox(QWidget* parent) : QLabel(parent) {
    setFrameShape(QFrame::Box);
    setScaledContents(true);
}

void ImageBox::setGeometryTwips(const QRect& twips) {
    twips_ = twips;
    setGeometry(platform::pixelRect(twips.left(), twips.top(), twips.width(), twips.height()));
    // A stretched picture decoded for a smaller box is decoded again at the new size.
    const QSize wanted = platform::shrunkToBox(ownSize_, size());
    // Only growth past the decoded size reads the file again; shrinking the box keeps the larger
    // image.
    if (stretch_ && hasPicture() &&
        (decoded_.width() < wanted.width() || decoded_.height() < wanted.height())) {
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
    // The path changes only after a successful decode, so a failed load leaves path, size and
    // image of the old picture together.
    path_ = path;
    showDecoded();
    return true;
}

// Decoding at the shown size spares a full decode of a large photograph.
bool ImageBox::decode(const QString& path) {
    const QSize shown = size();
    auto read = platform::readPicture(path, [this, shown](QSize own) {
        // Given the picture's own size, this returns the size to decode at: shrunk to the box when
        // stretched, the full size otherwise.
        return stretch_ ? platform::shrunkToBox(own, shown) : own;
    });
    if (!read) {
        return false;
    }
    decoded_ = std::move(read->image);
    ownSize_ = read->ownPixels;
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
