#pragma once

#include <QtGlobal>

namespace platform {

// What one picture file may cost to read. Pictures come from every drive, so a file crafted to
// claim a huge size, or to hold thousands of scans, must be refused rather than freeze the
// program; a picture over any of these limits reads as no picture at all.

// Bytes of memory a decode may hold at once: the decoded image plus, for a JPEG stored in several
// scans, its coefficient buffer. A 6000 x 4000 photograph decoded at its own size fits.
constexpr qint64 PictureMemoryBudget = qint64(192) << 20;

// Pixels a picture may have as stored; even decoded at an eighth of its size, a JPEG's time
// grows with them.
constexpr qint64 MaxPicturePixels = qint64(256) << 20;

// Scans of a progressive JPEG; encoders write about ten.
constexpr int MaxJpegScans = 100;

// 8 x 8 blocks decoded over all the scans of a JPEG, each scan a pass over the blocks it covers,
// however few bytes it holds. One scan over the largest picture admitted, three components at
// full resolution, covers all of them; ten scans over the largest progressive picture the memory
// budget admits (4:2:0 subsampled) about two thirds.
constexpr qint64 MaxJpegScanBlocks = qint64(12) << 20;

} // namespace platform
