/*
 * Reads the Exif orientation tag from a JPEG APP1 block and turns pictures and rectangles upright.
 * TiffReader bounds-checks every read, and any damage yields Upright. Each orientation is written
 * twice: once as a point map, which storedRect inverts, and once as image mirrors and turns in
 * turnedUpright. The two must be changed together.
 */
#include "platform/picture_decoding/picture_orientation.h"

#include <QTransform>

#include <optional>

namespace platform {

namespace {

// Reads the TIFF structure inside an Exif block, every offset checked against its end.
class TiffReader {
public:
    explicit TiffReader(QByteArrayView tiff) : tiff_(tiff), bigEndian_(tiff.startsWith("MM")) {}

    bool valid() const {
        return (tiff_.startsWith("II") || tiff_.startsWith("MM")) && number(2, 2) == 42;
    }

    // Reads an unsigned number, most significant byte first. In "II" data, bytes 2A 00 at offset 2
    // are taken as index 3 then index 2, giving 42. A read past the end gives nullopt.
    std::optional<quint32> number(qint64 at, int bytes) const {
        if (at < 0 || at + bytes > tiff_.size())
            return std::nullopt;
        quint32 value = 0;
        for (int i = 0; i < bytes; ++i) {
            const auto byte = quint8(tiff_[at + (bigEndian_ ? i : bytes - 1 - i)]);
            value = value << 8 | byte;
        }
        return value;
    }

private:
    QByteArrayView tiff_;
    bool bigEndian_;
};

constexpr quint32 OrientationTag = 0x0112;
constexpr quint32 ShortType = 3;
constexpr int EntryBytes = 12;

// For orientation 6 and a stored 4000×3000 picture, (x, y) goes to (3000 − y, x), so the stored
// top-left lands at the upright top-right. Values outside 2 to 8 give the identity.
QTransform storedToUpright(QSize stored, Orientation orientation) {
    const double w = stored.width();
    const double h = stored.height();
    switch (orientation) {
    case 2:
        return QTransform(-1, 0, 0, 1, w, 0);
    case 3:
        return QTransform(-1, 0, 0, -1, w, h);
    case 4:
        return QTransform(1, 0, 0, -1, 0, h);
    case 5:
        return QTransform(0, 1, 1, 0, 0, 0);
    case 6:
        return QTransform(0, 1, -1, 0, h, 0);
    case 7:
        return QTransform(0, -1, -1, 0, h, w);
    case 8:
        return QTransform(0, -1, 1, 0, 0, w);
    default:
        return {};
    }
}

} // namespace

Orientation exifOrientation(const QByteArray& app1) {
    static constexpr char Signature[] = "Exif\0\0";
    const qsizetype signatureBytes = sizeof Signature - 1;
    if (!app1.startsWith(QByteArrayView(Signature, signatureBytes)))
        return Upright;
    const TiffReader tiff(QByteArrayView(app1).sliced(signatureBytes));
    if (!tiff.valid())
        return Upright;
    const auto ifd = tiff.number(4, 4);
    const auto entries = ifd ? tiff.number(*ifd, 2) : std::nullopt;
    if (!entries)
        return Upright;
    for (quint32 i = 0; i < *entries; ++i) {
        // Entries of tag, type, count and value, 12 bytes each, follow the 2-byte count. Only the
        // first directory, and only its first orientation entry, is looked at.
        const qint64 entry = qint64(*ifd) + 2 + qint64(i) * EntryBytes;
        const auto tag = tiff.number(entry, 2);
        if (!tag)
            return Upright;
        if (*tag != OrientationTag)
            continue;
        const auto value = tiff.number(entry + 8, 2);
        const bool wellFormed =
            tiff.number(entry + 2, 2) == ShortType && tiff.number(entry + 4, 4) == 1u && value;
        // Only a single SHORT from 1 to 8 counts; anything else is Upright.
        return wellFormed && *value >= 1 && *value <= 8 ? Orientation(*value) : Upright;
    }
    return Upright;
}

QSize uprightSize(QSize stored, Orientation orientation) {
    return orientation >= 5 && orientation <= 8 ? stored.transposed() : stored;
}

// Stored 4000×3000 with orientation 6: the upright rect (0, 0, 100, 50) maps back to (0, 2900, 50,
// 100), a strip on the stored left edge near the bottom.
QRect storedRect(const QRect& upright, QSize stored, Orientation orientation) {
    return storedToUpright(stored, orientation).inverted().mapRect(QRectF(upright)).toRect();
}

// Qt's rotate turns clockwise in image coordinates and transformed() removes the shift, so 6 is
// one quarter turn.
QImage turnedUpright(const QImage& stored, Orientation orientation) {
    const auto turned = [&](int degrees) {
        return stored.transformed(QTransform().rotate(degrees));
    };
    switch (orientation) {
    case 2:
        return stored.mirrored(true, false);
    case 3:
        return stored.mirrored(true, true);
    case 4:
        return stored.mirrored(false, true);
    case 5:
        return turned(90).mirrored(true, false);
    case 6:
        return turned(90);
    case 7:
        return turned(90).mirrored(false, true);
    case 8:
        return turned(270);
    default:
        return stored;
    }
}

} // namespace platform
