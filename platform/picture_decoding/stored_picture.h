#pragma once

#include "platform/picture_decoding/picture_orientation.h"

#include <QFile>
#include <QImage>
#include <QRect>
#include <QSize>
#include <QString>

#include <memory>

namespace platform {

// A picture file open for reading, in any format the program reads: its size and orientation
// from its header, and its pixels decoded within the budget of picture_budget.h. JPEG goes
// through libjpeg directly, every other format through Qt's readers.
class StoredPicture {
public:
    // Null when the file is missing or not a regular file (a pipe or a device could hang the
    // program), holds no picture, or is over the budget by its header alone.
    static std::unique_ptr<StoredPicture> open(const QString& path);

    // The size as stored, before turning upright; invalid when the header does not tell.
    QSize size() const { return size_; }
    Orientation orientation() const { return orientation_; }

    // The part `clip` of the stored picture (stored coordinates) decoded into an image of `size`
    // pixels, not turned upright; with an invalid size() the whole picture at its own size. A
    // null image when the file is damaged or the decode is over the budget.
    QImage read(const QRect& clip, QSize size);

private:
    StoredPicture() = default;

    QImage readByQt(const QRect& clip, QSize size);

    QFile file_;
    bool jpeg_ = false;
    QSize size_;
    Orientation orientation_ = Upright;
    int bytesPerPixel_ = 8;
};

} // namespace platform
