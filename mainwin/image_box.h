#pragma once

#include <QImage>
#include <QLabel>
#include <QRect>

namespace mainwin {

// The picture box of the main window. Its place and size are kept in twips so that repeated
// moves of 100 twips do not drift by pixel rounding. With stretch on, the picture is scaled
// to the box and decoded at the size it is shown; with stretch off, the box takes the
// picture's own size.
class ImageBox : public QLabel {
    Q_OBJECT
public:
    explicit ImageBox(QWidget* parent = nullptr);

    void setGeometryTwips(const QRect& twips);
    void moveTwips(int left, int top);
    void resizeTwips(int width, int height);
    QRect geometryTwips() const { return twips_; }

    // Loads a BMP, JPEG or GIF file; an empty path empties the box. false (and the previous
    // picture kept) when the file is missing, not a regular file or cannot be read.
    bool loadPicture(const QString& path);
    void clearPicture();
    bool hasPicture() const { return !ownSize_.isEmpty(); }
    // The picture's own size in twips; empty without a picture.
    QSize pictureSizeTwips() const;

    void setStretch(bool on);
    bool stretch() const { return stretch_; }

private:
    void showDecoded();
    bool decode(const QString& path);

    QRect twips_;
    bool stretch_ = true;
    QString path_;
    QSize ownSize_;
    QImage decoded_;
};

} // namespace mainwin
