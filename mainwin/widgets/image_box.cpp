#include "mainwin/widgets/image_box.h"

#include "platform/core/twips.h"
#include "platform/picture_decoding/picture_file.h"

namespace mainwin {

ImageBox::ImageBox(QWidget* parent) : PictureView(parent) {
    setFrameShape(QFrame::Box);
    // The box has always decoded its picture for its size with the frame.
    setDecodeAt(platform::DecodeAt::Outside);
}

void ImageBox::setGeometryTwips(const QRect& twips) {
    twips_ = twips;
    place(platform::pixelRect(twips.left(), twips.top(), twips.width(), twips.height()));
}

void ImageBox::moveTwips(int left, int top) {
    setGeometryTwips(QRect(left, top, twips_.width(), twips_.height()));
}

void ImageBox::resizeTwips(int width, int height) {
    setGeometryTwips(QRect(twips_.left(), twips_.top(), width, height));
}

bool ImageBox::loadPicture(const QString& path) {
    if (!stretch() && !path.isEmpty())
        return loadAtOwnSize(path);
    if (!PictureView::loadPicture(path))
        return false;
    fitToOwnSize();
    return true;
}

// The box takes the picture's size before it is read, so that only the part the window shows
// is decoded; it gets its old size back when the picture cannot be read.
bool ImageBox::loadAtOwnSize(const QString& path) {
    const auto own = platform::readPictureSize(path);
    if (!own)
        return false;
    const QRect before = twips_;
    resizeTwips(own->width() * platform::TwipsPerPixel, own->height() * platform::TwipsPerPixel);
    if (PictureView::loadPicture(path))
        return true;
    setGeometryTwips(before);
    return false;
}

QSize ImageBox::pictureSizeTwips() const {
    return pictureSize() * platform::TwipsPerPixel;
}

void ImageBox::setStretch(bool on) {
    PictureView::setStretch(on);
    fitToOwnSize();
}

void ImageBox::fitToOwnSize() {
    if (!stretch() && hasPicture())
        resizeTwips(pictureSizeTwips().width(), pictureSizeTwips().height());
}

} // namespace mainwin
