#pragma once

#include <QLabel>

namespace views {

// A box that stretches its picture to its own size, as the dialog's preview does. The file
// is decoded at the size shown, so a large photograph costs no full decode.
class PicturePreview : public QLabel {
    Q_OBJECT
public:
    explicit PicturePreview(QWidget* parent = nullptr);
    // An empty path empties the box; false, and the previous picture kept, when the file is
    // missing, not a regular file or cannot be read.
    bool loadPicture(const QString& path);
    bool hasPicture() const { return hasPicture_; }

private:
    bool hasPicture_ = false;
};

} // namespace views
