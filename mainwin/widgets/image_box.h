#pragma once

#include "platform/widgets/picture_view.h"

#include <QRect>

namespace mainwin {

// The picture of the main window. Its place and size are kept in twips so that repeated moves
// of 100 twips do not drift by pixel rounding. Shown at its own size, the picture gives the
// box its size.
class ImageBox : public platform::PictureView {
    Q_OBJECT
public:
    explicit ImageBox(QWidget* parent = nullptr);

    void setGeometryTwips(const QRect& twips);
    void moveTwips(int left, int top);
    void resizeTwips(int width, int height);
    QRect geometryTwips() const { return twips_; }

    // As PictureView::loadPicture.
    bool loadPicture(const QString& path);
    // The picture's own size in twips; empty without a picture.
    QSize pictureSizeTwips() const;

    void setStretch(bool on);

private:
    bool loadAtOwnSize(const QString& path);
    void fitToOwnSize();

    QRect twips_;
};

} // namespace mainwin
