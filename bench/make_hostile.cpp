// Generates the hostile pictures of the picture budget benchmark into a folder: headers that
// claim huge sizes, files of many scans, pictures far narrower or shorter than any box, 16-bit
// PNGs, and a few that are large but within the budget (the largest a camera or an editor makes
// among them), so the worst accepted case is timed too.
#include "platform/picture_decoding/picture_budget.h"
#include "tests/platform/gif_fixtures.h"
#include "tests/platform/jpeg_fixtures.h"

#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QImage>

namespace {

using testing::jpegBytes;
using testing::withClaimedSize;
using testing::withRepeatedLastScan;

QImage gradient(QSize size, QImage::Format format = QImage::Format_RGB32) {
    QImage image(size, QImage::Format_RGB32);
    for (int y = 0; y < size.height(); ++y) {
        auto* line = reinterpret_cast<QRgb*>(image.scanLine(y));
        for (int x = 0; x < size.width(); ++x)
            line[x] = qRgb(x * 255 / size.width(), y * 255 / size.height(), (x ^ y) & 0xFF);
    }
    return format == image.format() ? image : image.convertToFormat(format);
}

int scansIn(const QByteArray& jpeg) {
    return int(jpeg.count("\xFF\xDA"));
}

// A bitmap header claiming `width` x `height` at 24 bits, with one row of pixels.
QByteArray bitmapClaiming(quint32 width, quint32 height) {
    QByteArray bytes(54, '\0');
    const auto put = [&bytes](int at, quint32 value) {
        for (int i = 0; i < 4; ++i)
            bytes[at + i] = char(value >> (8 * i));
    };
    bytes[0] = 'B';
    bytes[1] = 'M';
    put(2, 54 + width * 3);
    put(10, 54);
    put(14, 40);
    put(18, width);
    put(22, height);
    bytes[26] = 1;
    bytes[28] = 24;
    return bytes + QByteArray(int(width * 3), '\x40');
}

bool write(const QDir& dir, const char* name, const QByteArray& bytes) {
    QFile file(dir.filePath(QLatin1String(name)));
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
}

bool save(const QDir& dir, const char* name, const QImage& image) {
    return image.save(dir.filePath(QLatin1String(name)));
}

} // namespace

int main(int argc, char** argv) {
    QGuiApplication app(argc, argv);
    if (argc != 2 || !QDir().mkpath(QString::fromLocal8Bit(argv[1])))
        return 2;
    const QDir dir(QString::fromLocal8Bit(argv[1]));
    const QByteArray small = jpegBytes(gradient(QSize(64, 48)));
    const QByteArray smallProgressive = jpegBytes(gradient(QSize(64, 48)), true);
    const int scanBytes = int(smallProgressive.size() - smallProgressive.lastIndexOf("\xFF\xDA"));
    const int scans = scansIn(smallProgressive);
    const bool made =
        write(dir, "progressive-claims-30000x30000.jpg",
              withClaimedSize(smallProgressive, 30000, 30000)) &&
        write(dir, "baseline-claims-30000x30000.jpg", withClaimedSize(small, 30000, 30000)) &&
        write(dir, "baseline-claims-16384x16384.jpg", withClaimedSize(small, 16384, 16384)) &&
        write(dir, "many-scans-1MB-claims-4000x4000.jpg",
              withRepeatedLastScan(withClaimedSize(smallProgressive, 4000, 4000),
                                   (1 << 20) / scanBytes)) &&
        write(dir, "scan-limit-claims-8000x6000.jpg",
              withRepeatedLastScan(withClaimedSize(smallProgressive, 8000, 6000),
                                   platform::MaxJpegScans - scans)) &&
        write(dir, "progressive-6000x4000.jpg", jpegBytes(gradient(QSize(6000, 4000)), true)) &&
        save(dir, "tall-250x65000.jpg", gradient(QSize(250, 65000))) &&
        save(dir, "wide-65000x250.jpg", gradient(QSize(65000, 250))) &&
        save(dir, "tall-250x65000.png", gradient(QSize(250, 65000))) &&
        save(dir, "png16-4000x4000.png", gradient(QSize(4000, 4000), QImage::Format_RGBA64)) &&
        save(dir, "png16-6000x6000.png", gradient(QSize(6000, 6000), QImage::Format_RGBA64)) &&
        write(dir, "bitmap-claims-30000x30000.bmp", bitmapClaiming(30000, 30000)) &&
        write(dir, "gif-8000x6000.gif",
              testing::gifBytes(QSize(8000, 6000), {qRgb(200, 30, 30), qRgb(240, 240, 240)},
                                [](int x, int y) { return (x / 50 + y / 50) % 2; }));
    return made ? 0 : 1;
}
