#pragma once

#include <QByteArray>
#include <QImage>

#include <array>

namespace testing {

// Small JPEG files made on the spot, and the ways a file can lie about itself.

// The picture as a JPEG file of quality 100, progressive when asked.
QByteArray jpegBytes(const QImage& image, bool progressive = false);

// A JPEG file of `size` pixels all of one CMYK colour, inverted as Adobe's programs write it
// (0 is full ink).
QByteArray cmykJpegBytes(QSize size, const std::array<uchar, 4>& cmyk);

// The Exif block (APP1 contents) of a camera that says `orientation`.
QByteArray exifBlock(int orientation, bool bigEndian = false);

// The file with an APP1 segment holding `block` right after its start.
QByteArray withApp1(const QByteArray& jpeg, const QByteArray& block);

// The file with its frame header claiming another size; the data stays as it was.
QByteArray withClaimedSize(QByteArray jpeg, int width, int height);

// The file with its last scan repeated until it has `scans` more.
QByteArray withRepeatedLastScan(const QByteArray& jpeg, int scans);

// Whether a decoded pixel is the colour drawn, give or take what JPEG loses.
bool nearColour(QRgb decoded, QRgb drawn);

} // namespace testing
