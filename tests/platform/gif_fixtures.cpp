/*
 * Builds a one-frame GIF89a file in memory: a global 256-colour table from the palette, one image
 * descriptor covering the whole screen, then the pixels compressed with LZW. compressed turns the
 * pixels into codes of growing width and hands each one to CodeWriter. CodeWriter packs the codes
 * least significant bit first and only splits them into length-prefixed sub-blocks in blocks(),
 * which must come last. The index callback must return values from 0 to 255, since each table row
 * has 256 entries.
 */
#include "tests/platform/gif_fixtures.h"

#include <array>
#include <vector>

namespace testing {

namespace {

// With a minimum code size of 8 the clear code is 256 and the end code 257, so the first added
// entry is 258 and codes start 9 bits wide.
constexpr int MinCodeSize = 8;
constexpr int ClearCode = 1 << MinCodeSize;
constexpr int EndCode = ClearCode + 1;
constexpr int LargestCode = 4095;

void putWord(QByteArray& bytes, int value) {
    bytes.append(char(value & 0xFF));
    bytes.append(char((value >> 8) & 0xFF));
}

// Codes packed from the lowest bit up, cut into blocks of at most 255 bytes.
class CodeWriter {
public:
    void write(int code, int bits) {
        // The code must fit in bits; after each call at most 7 bits stay pending, so 12-bit codes
        // never overflow the 32-bit buffer.
        pending_ |= quint32(code) << pendingBits_;
        pendingBits_ += bits;
        while (pendingBits_ >= 8) {
            data_.append(char(pending_ & 0xFF));
            pending_ >>= 8;
            pendingBits_ -= 8;
        }
    }
    QByteArray blocks() {
        if (pendingBits_ > 0)
            data_.append(char(pending_ & 0xFF));
        QByteArray out;
        // For example, 600 data bytes become blocks of 255, 255 and 90, each preceded by its
        // length, followed by the zero terminator.
        for (qsizetype at = 0; at < data_.size(); at += 255) {
            const QByteArray block = data_.mid(at, 255);
            out.append(char(block.size()));
            out.append(block);
        }
        out.append('\0');
        return out;
    }

private:
    QByteArray data_;
    quint32 pending_ = 0;
    int pendingBits_ = 0;
};

// The pixels LZW-compressed as GIF wants them: the table restarts when it is full.
QByteArray compressed(QSize size, const std::function<int(int x, int y)>& index) {
    using Next = std::array<quint16, 256>;
    // Row c, column p holds the code for string c followed by pixel p; 0 means no entry, which
    // never clashes with a real entry since added codes start at 258.
    std::vector<Next> table(LargestCode + 1);
    const auto reset = [&table] { std::fill(table.begin(), table.end(), Next{}); };
    CodeWriter out;
    int bits = MinCodeSize + 1;
    int largest = EndCode;
    out.write(ClearCode, bits);
    int current = -1;
    for (int y = 0; y < size.height(); ++y) {
        for (int x = 0; x < size.width(); ++x) {
            const int pixel = index(x, y);
            if (current < 0) {
                current = pixel;
                continue;
            }
            if (table[size_t(current)][size_t(pixel)] != 0) {
                current = table[size_t(current)][size_t(pixel)];
                continue;
            }
            out.write(current, bits);
            table[size_t(current)][size_t(pixel)] = quint16(++largest);
            // Once the code just added reaches the current width's limit, for example 512 at 9
            // bits, later codes are written one bit wider.
            if (largest >= (1 << bits))
                ++bits;
            // At 4095 the 12-bit table is full, so a clear code goes out at the current width and
            // the table and width start over.
            if (largest == LargestCode) {
                out.write(ClearCode, bits);
                reset();
                bits = MinCodeSize + 1;
                largest = EndCode;
            }
            current = pixel;
        }
    }
    // A clear before the end, so that the end code's width is not in doubt.
    out.write(current, bits);
    out.write(ClearCode, bits);
    out.write(EndCode, MinCodeSize + 1);
    return out.blocks();
}

} // namespace

QByteArray gifBytes(QSize size, const QList<QRgb>& palette,
                    const std::function<int(int x, int y)>& index) {
    QByteArray bytes("GIF89a");
    putWord(bytes, size.width());
    putWord(bytes, size.height());
    bytes.append(char(0xF7)); // a table of 256 colours follows
    // Background colour index and pixel aspect ratio, both zero.
    bytes.append(2, '\0');
    for (int i = 0; i < 256; ++i) {
        // Slots past the palette's end are written as zero; palette entries past 256 are ignored.
        const QRgb colour = i < palette.size() ? palette[i] : 0;
        bytes.append(char(qRed(colour)));
        bytes.append(char(qGreen(colour)));
        bytes.append(char(qBlue(colour)));
    }
    bytes.append(',');
    putWord(bytes, 0);
    putWord(bytes, 0);
    putWord(bytes, size.width());
    putWord(bytes, size.height());
    // Packed field 0: no local colour table and no interlacing.
    bytes.append('\0');
    bytes.append(char(MinCodeSize));
    bytes.append(compressed(size, index));
    bytes.append(';');
    return bytes;
}

} // namespace testing
