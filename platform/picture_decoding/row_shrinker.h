#pragma once

#include <QImage>
#include <QSize>

#include <vector>

namespace platform {

// Shrinks a picture handed over one row at a time by averaging, so that a picture far larger
// than it is shown never needs its whole decoded image in memory: only one row of sums.
class RowShrinker {
public:
    // Rows of `from` pixels become an image of `to` pixels in `format`, a format of 4 bytes a
    // pixel whose channels may be averaged apart (RGB32, or premultiplied ARGB32); `to` is no
    // larger than `from` in either direction.
    RowShrinker(QSize from, QSize to, QImage::Format format = QImage::Format_RGB32);

    // The next row: from.width() pixels in the image's format.
    void addRow(const uchar* pixels);

    // The image once every row was added; null when it could not be allocated.
    const QImage& image() const { return image_; }

private:
    void flushRow();

    QSize from_;
    QImage image_;
    std::vector<int> columnTo_;
    std::vector<int> columnCount_;
    std::vector<quint64> sums_;
    int rowsIn_ = 0;
    int rowOut_ = 0;
    int rowsSummed_ = 0;
};

} // namespace platform
