/*
 * Averages rows of 4-byte pixels into a smaller image. The constructor maps each source column to
 * its target column. addRow adds each row into one row of sums, and flushRow writes their rounded
 * average whenever rows move on to the next target row, so rows must come top to bottom.
 */
#include "platform/picture_decoding/row_shrinker.h"

#include <cstring>

namespace platform {

namespace {

// The target cell of source cell `i` of `from` when `from` cells become `to`.
int targetOf(int i, int from, int to) {
    // A 64-bit product keeps large sizes from overflowing. From 10 cells to 3: cells 0–3 go to 0,
    // 4–6 to 1 and 7–9 to 2.
    return int(qint64(i) * to / from);
}

} // namespace

RowShrinker::RowShrinker(QSize from, QSize to, QImage::Format format)
    : from_(from), image_(to, format), columnTo_(size_t(from.width())),
      columnCount_(size_t(to.width())), sums_(size_t(to.width()) * 4) {
    for (int x = 0; x < from.width(); ++x) {
        columnTo_[size_t(x)] = targetOf(x, from.width(), to.width());
        ++columnCount_[size_t(columnTo_[size_t(x)])];
    }
}

void RowShrinker::addRow(const uchar* pixels) {
    if (image_.isNull() || rowsIn_ >= from_.height())
        return;
    const int row = targetOf(rowsIn_++, from_.height(), image_.height());
    if (row != rowOut_)
        flushRow();
    rowOut_ = row;
    // At equal sizes rows are copied, and rowsSummed_ stays 0 so flushRow writes nothing.
    if (from_.width() == image_.width() && from_.height() == image_.height()) {
        std::memcpy(image_.scanLine(row), pixels, size_t(from_.width()) * 4);
        return;
    }
    for (int x = 0; x < from_.width(); ++x) {
        quint64* sum = &sums_[size_t(columnTo_[size_t(x)]) * 4];
        const uchar* pixel = pixels + size_t(x) * 4;
        for (int c = 0; c < 4; ++c)
            sum[c] += pixel[c];
    }
    ++rowsSummed_;
    if (rowsIn_ == from_.height())
        flushRow();
}

void RowShrinker::flushRow() {
    if (rowsSummed_ == 0)
        return;
    uchar* out = image_.scanLine(rowOut_);
    for (int x = 0; x < image_.width(); ++x) {
        const quint64 count = quint64(columnCount_[size_t(x)]) * quint64(rowsSummed_);
        for (int c = 0; c < 4; ++c) {
            quint64& sum = sums_[size_t(x) * 4 + size_t(c)];
            // Rounded average: 8 samples summing 1005 give (1005 + 4) / 8 = 126, where the exact
            // value is 125.6.
            out[size_t(x) * 4 + size_t(c)] = uchar((sum + count / 2) / count);
            sum = 0;
        }
    }
    rowsSummed_ = 0;
}

} // namespace platform
