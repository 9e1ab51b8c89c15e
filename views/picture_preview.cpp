/*
 * A framed preview label. Its pixmap is decoded to fit the contents rect, which excludes the
 * frame.
 */
#include "views/picture_preview.h"

#include "platform/picture_file.h"

namespace views {

PicturePreview::PicturePreview(QWidget* parent) : QLabel(parent) {
    setFrameStyle(QFrame::Box | QFrame::Plain);
    setScaledContents(true);
}

bool PicturePreview::loadPicture(const QString& path) {
    if (path.isEmpty()) {
        clear();
        hasPicture_ = false;
        // An empty path counts as success: the box is emptied, not failed.
        return true;
    }
    const QSize shown = contentsRect().size();
    const auto read = platform::readPicture(
        path, [shown](QSize own) { return platform::shrunkToBox(own, shown); });
    if (!read)
        return false;
    setPixmap(QPixmap::fromImage(read->image));
    hasPicture_ = true;
    return true;
}

} // namespace views
