/*
 * Produces JPEG fixtures and altered copies of them. jpegBytes makes whole files through Qt's
 * writer, and cmykJpegBytes makes them through libjpeg directly. exifBlock builds APP1 contents
 * for withApp1 to splice in after the start marker. withClaimedSize and withRepeatedLastScan
 * rewrite parts of an existing file found by marker search, and nearColour compares decoded pixels
 * with a tolerance for JPEG loss.
 */
#include "tests/platform/jpeg_fixtures.h"

#include <QBuffer>
#include <QImageWriter>

#include <cstdio>
#include <cstdlib>
#include <vector>

#include <jpeglib.h>

namespace testing {

namespace {

void putNumber(QByteArray& bytes, quint32 value, int size, bool bigEndian) {
    for (int i = 0; i < size; ++i) {
        // For value 0x1234 and size 2, big-endian writes 0x12 then 0x34, and little-endian writes
        // the reverse.
        const int shift = 8 * (bigEndian ? size - 1 - i : i);
        bytes.append(char((value >> shift) & 0xFF));
    }
}

} // namespace

QByteArray jpegBytes(const QImage& image, bool progressive) {
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    QImageWriter writer(&buffer, "jpeg");
    writer.setQuality(100);
    writer.setProgressiveScanWrite(progressive);
    writer.write(image);
    return bytes;
}

QByteArray cmykJpegBytes(QSize size, const std::array<uchar, 4>& cmyk) {
    jpeg_compress_struct info{};
    jpeg_error_mgr error{};
    info.err = jpeg_std_error(&error);
    jpeg_create_compress(&info);
    unsigned char* out = nullptr;
    unsigned long outBytes = 0;
    // libjpeg allocates and grows the output buffer itself; after finishing, out and outBytes
    // describe the whole file, which is copied and then released with free.
    jpeg_mem_dest(&info, &out, &outBytes);
    info.image_width = JDIMENSION(size.width());
    info.image_height = JDIMENSION(size.height());
    info.input_components = 4;
    info.in_color_space = JCS_CMYK;
    // jpeg_set_defaults reads in_color_space, so the colour space has to be set before it.
    jpeg_set_defaults(&info);
    jpeg_set_quality(&info, 100, TRUE);
    jpeg_start_compress(&info, TRUE);
    // One row of width times four bytes is enough: every scanline is identical, so the same row is
    // written height times.
    std::vector<uchar> row;
    for (int x = 0; x < size.width(); ++x)
        row.insert(row.end(), cmyk.begin(), cmyk.end());
    JSAMPROW rows[] = {row.data()};
    while (info.next_scanline < info.image_height)
        jpeg_write_scanlines(&info, rows, 1);
    jpeg_finish_compress(&info);
    jpeg_destroy_compress(&info);
    const QByteArray bytes(reinterpret_cast<const char*>(out), qsizetype(outBytes));
    std::free(out);
    return bytes;
}

QByteArray exifBlock(int orientation, bool bigEndian) {
    // The explicit length keeps the two trailing zero bytes of the Exif header; the TIFF header's
    // byte order mark then decides how every later number is written.
    QByteArray block("Exif\0\0", 6);
    block.append(bigEndian ? "MM" : "II");
    putNumber(block, 42, 2, bigEndian);
    putNumber(block, 8, 4, bigEndian); // the first directory right after this header
    putNumber(block, 2, 2, bigEndian); // two entries: a resolution unit, then the orientation
    // Each entry takes 12 bytes: tag, type, a count of 1, then the value in the first two bytes of
    // the four-byte value field.
    for (const auto& [tag, value] :
         {std::pair{0x0128u, 2u}, std::pair{0x0112u, quint32(orientation)}}) {
        putNumber(block, tag, 2, bigEndian);
        putNumber(block, 3, 2, bigEndian); // a 16-bit number
        putNumber(block, 1, 4, bigEndian);
        putNumber(block, value, 2, bigEndian);
        putNumber(block, 0, 2, bigEndian);
    }
    // A zero next-directory offset ends the chain after this single directory.
    putNumber(block, 0, 4, bigEndian);
    return block;
}

QByteArray withApp1(const QByteArray& jpeg, const QByteArray& block) {
    QByteArray segment("\xFF\xE1");
    // The length field counts its own two bytes, so a 30-byte block gives 32; the segment goes
    // right after the two-byte start-of-image marker.
    putNumber(segment, quint32(block.size() + 2), 2, true);
    return jpeg.left(2) + segment + block + jpeg.mid(2);
}

QByteArray withClaimedSize(QByteArray jpeg, int width, int height) {
    // Both the baseline and progressive frame markers are tried, and whichever is absent is
    // skipped.
    for (const char* frame : {"\xFF\xC0", "\xFF\xC2"}) {
        const qsizetype at = jpeg.indexOf(frame);
        if (at < 0)
            continue;
        QByteArray size;
        putNumber(size, quint32(height), 2, true);
        putNumber(size, quint32(width), 2, true);
        // Height and width sit five bytes after the marker, past the two-byte length and one-byte
        // precision, and are replaced big-endian.
        jpeg.replace(at + 5, 4, size);
    }
    return jpeg;
}

QByteArray withRepeatedLastScan(const QByteArray& jpeg, int scans) {
    const qsizetype last = jpeg.lastIndexOf("\xFF\xDA");
    const qsizetype end = jpeg.lastIndexOf("\xFF\xD9");
    // Everything from the last start-of-scan marker up to the end marker is copied scans times
    // just before the end marker, so scans 3 leaves four copies of that scan.
    return jpeg.left(end) + jpeg.mid(last, end - last).repeated(scans) + jpeg.mid(end);
}

bool nearColour(QRgb decoded, QRgb drawn) {
    // Each colour channel may differ by up to 24; alpha is not compared.
    constexpr int Tolerance = 24;
    return std::abs(qRed(decoded) - qRed(drawn)) <= Tolerance &&
           std::abs(qGreen(decoded) - qGreen(drawn)) <= Tolerance &&
           std::abs(qBlue(decoded) - qBlue(drawn)) <= Tolerance;
}

} // namespace testing
