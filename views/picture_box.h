#pragma once

#include <QImage>
#include <QWidget>

namespace views {

// An image box that stretches its picture over its whole area and reports the mouse. The file
// is decoded no wider than the box is at loading, at the picture's own proportions.
class PictureBox : public QWidget {
    Q_OBJECT
public:
    explicit PictureBox(QWidget* parent = nullptr);

    // false, and no picture, when the file is missing or cannot be read.
    bool loadPicture(const QString& path);
    void clearPicture();
    bool hasPicture() const { return !ownSize_.isEmpty(); }
    // The picture's own size in pixels; empty without a picture.
    QSize pictureSize() const { return ownSize_; }

signals:
    // A mouse button went down on the box; the place on the screen.
    void MouseDown(Qt::MouseButton button, QPoint globalPos);
    void DblClick();

protected:
    void paintEvent(QPaintEvent* e) override;
    void mousePressEvent(QMouseEvent* e) override;
    void mouseDoubleClickEvent(QMouseEvent* e) override;

private:
    QSize ownSize_;
    QImage image_;
};

} // namespace views
