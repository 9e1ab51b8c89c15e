#pragma once

#include "platform/core/file_version.h"

#include <QFrame>
#include <QImage>

namespace platform {

// Where a stretched picture is decoded at; never larger than the picture's own size, so that a
// large photograph is never decoded whole.
enum class DecodeAt {
    Inside,  // the view's inside, in each direction
    Outside, // the view with its frame, in each direction
    Width,   // the view's width at the picture's proportions
    Limit,   // a working copy within a fixed limit at the picture's proportions, whatever the
             // view's size, for a view that its window scales freely
};

// The size a stretched picture of `own` pixels is decoded at in a view of `outside` pixels
// whose inside is `inside`.
QSize decodeSizeFor(DecodeAt at, QSize own, QSize inside, QSize outside, QSize limit = {});

// How a stretched picture meets the view's inside: averaged over the decoded pixels once, or
// filtered bilinearly each time it is painted.
enum class Scaling { Averaged, Bilinear };

// The one widget that shows a picture file. Stretched (the default) the picture fills the
// view's inside, decoded at the screen's device pixels so that it stays sharp on a scaled
// screen. Else it is shown at its own size, and only the part its window lets be seen is
// decoded, so that a large picture costs no more than the window. The view reports the mouse
// and lets a press through to the window beneath.
class PictureView : public QFrame {
    Q_OBJECT
public:
    explicit PictureView(QWidget* parent = nullptr);

    // Taken into account from the next load.
    void setDecodeAt(DecodeAt at, QSize limit = {});
    void setScaling(Scaling scaling);

    // An empty path empties the view. false, and the previous picture kept, when the file is
    // missing, is not a regular file or holds no picture that can be read. The picture held is
    // kept when it is the same file, unchanged, already decoded for the way it is shown.
    bool loadPicture(const QString& path);
    void clearPicture();
    bool hasPicture() const { return !ownSize_.isEmpty(); }
    // The picture's own size in pixels; empty without a picture.
    QSize pictureSize() const { return ownSize_; }
    // The pixels held: stretched the whole picture, at its own size the part that can be seen.
    QSize decodedSize() const { return decoded_.size(); }

    // Frees the pixels held; the picture is decoded again for the new way of showing it when the
    // view is next placed or painted.
    void setStretch(bool on);
    bool stretch() const { return stretch_; }

    // Places the view; a stretched picture that the view has outgrown in either direction is
    // decoded again for the new size, and kept as it was when its file has gone meanwhile.
    void place(const QRect& geometry);

signals:
    // A mouse button went down on the view; the place on the screen.
    void MouseDown(Qt::MouseButton button, QPoint globalPos);
    void DblClick();

protected:
    void paintEvent(QPaintEvent* e) override;
    void mousePressEvent(QMouseEvent* e) override;
    void mouseDoubleClickEvent(QMouseEvent* e) override;

private:
    QSize decodeSize(QSize own) const;
    bool holdsDecoded(const QString& path) const;
    void decodeForPainting();
    bool decode(const QString& path);
    bool decodeOwnSize(const QString& path);
    QRect ownSizeRect() const;
    QRect seenPart() const;
    bool decodePart(const QString& path, const QRect& part);

    DecodeAt decodeAt_ = DecodeAt::Inside;
    QSize limit_;
    Scaling scaling_ = Scaling::Averaged;
    bool stretch_ = true;
    QString path_;
    FileVersion version_; // of the file as last decoded
    QSize ownSize_;
    QImage decoded_;
    QRect decodedPart_; // at its own size, where decoded_ lies in the picture
    QImage shown_;      // the decoded picture averaged to the view's inside
};

} // namespace platform
