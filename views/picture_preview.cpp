#include "views/picture_preview.h"

#include "platform/textfile.h"

#include <QImageReader>

namespace views {

PicturePreview::PicturePreview(QWidget* parent) : QLabel(parent) {
    setFrameStyle(QFrame::Box | QFrame::Plain);
    setScaledContents(true);
}

bool PicturePreview::loadPicture(const QString& path) {
    if (path.isEmpty()) {
        clear();
        hasPicture_ = false;
        return true;
    }
    QFile file;
    if (!platform::openRegularFile(file, path))
        return false;
    QImageReader reader(&file);
    const QSize own = reader.size();
    const QSize shown = contentsRect().size();
    if (own.isValid() && !shown.isEmpty() && own.width() > shown.width() &&
        own.height() > shown.height())
        reader.setScaledSize(shown);
    const QImage image = reader.read();
    if (image.isNull())
        return false;
    setPixmap(QPixmap::fromImage(image));
    hasPicture_ = true;
    return true;
}

} // namespace views
