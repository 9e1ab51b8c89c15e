#pragma once

#include <QFrame>
#include <QImage>

namespace platform {

// The one widget that shows a picture file. The file is decoded no larger than it is shown,
// so that a large photograph is never decoded whole; stretched (the default) it fills the
// view's inside, else it is shown at its own size. The view reports the mouse and lets a press
// through to the window beneath.
class PictureView : public QFrame {
    Q_OBJECT
public:
    explicit PictureView(QWidget* parent = nullptr);

    // An empty path empties the view. false, and the previous picture kept, when the file is
    // missing, is not a regular file or holds no picture that can be read.
    bool loadPicture(const QString& path);
    void clearPicture();
    bool hasPicture() const { return !ownSize_.isEmpty(); }
    // The picture's own size in pixels; empty without a picture.
    QSize pictureSize() const { return ownSize_; }
    // The size the picture is decoded at for the view as it is now.
    QSize decodedSize() const { return decoded_.size(); }

    void setStretch(bool on);
    bool stretch() const { return stretch_; }

signals:
    // A mouse button went down on the view; the place on the screen.
    void MouseDown(Qt::MouseButton button, QPoint globalPos);
    void DblClick();

protected:
    void paintEvent(QPaintEvent* e) override;
    void mousePressEvent(QMouseEvent* e) override;
    void mouseDoubleClickEvent(QMouseEvent* e) override;

private:
    QSize wantedDecodeSize() const;
    bool decode(const QString& path);
    void decodeForShownSize();

    bool stretch_ = true;
    QString path_;
    QSize ownSize_;
    QImage decoded_;
    QSize triedSize_; // the last size decoded for, so that a vanished file is read once
    QImage shown_;    // the decoded picture scaled to the view's inside
};

} // namespace platform
