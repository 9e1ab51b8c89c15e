#include "designer/widgets/page_save.h"

#include "designer/core/save_canvas.h"
#include "designer/widgets/page_compose.h"
#include "platform/core/units.h"
#include "platform/picture_decoding/picture_file.h"

#include <QBuffer>

namespace designer {

QString savedPageName(qint16 year, qint16 slot) {
    return QStringLiteral("VD%1%2.BMP").arg(year).arg(slot, 2, 10, QLatin1Char('0'));
}

ComposedPage composeForSaving(const Page& page, const QString& picturePath) {
    const auto unreadable = [&] {
        return ComposedPage{std::nullopt,
                            QStringLiteral("画像 %1 を読めません。").arg(picturePath)};
    };
    QSize own;
    if (!picturePath.isEmpty()) {
        const auto size = platform::readPictureSize(picturePath);
        if (!size)
            return unreadable();
        own = *size;
    }
    const auto canvas = saveCanvas(page, own);
    if (!canvas)
        return {std::nullopt, QStringLiteral("ページが大きすぎます。")};
    // Only the part of the picture on the page is read: unscaled, a large photograph runs far
    // past the page's edges.
    SaveCanvas shown = *canvas;
    QImage picture;
    if (!picturePath.isEmpty()) {
        auto part = platform::readPicturePart(picturePath, QRectF(canvas->picture), canvas->pixels);
        if (!part)
            return unreadable();
        picture = std::move(part->image);
        shown.picture = part->on.toRect();
    }
    return {composeSavedPage(page, shown, picture), {}};
}

QByteArray bitmapBytes(const QImage& page) {
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    // Without an alpha channel Qt writes 24 bits a pixel, which every viewer reads.
    QImage image = page.convertToFormat(QImage::Format_RGB32);
    // The page is a sheet of A4 whatever its pixels: its resolution says so, so that it
    // prints at that size.
    const platform::PaperSize& paper = platform::A4Paper;
    image.setDotsPerMeterX(qRound(image.width() * 1000 / paper.widthMillimetres));
    image.setDotsPerMeterY(qRound(image.height() * 1000 / paper.heightMillimetres));
    image.save(&buffer, "BMP");
    return bytes;
}

} // namespace designer
