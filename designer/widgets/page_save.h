#pragma once

#include <QByteArray>
#include <QImage>
#include <QString>

#include <optional>

namespace designer {

struct Page;

// A page composed for saving, or why it could not be.
struct ComposedPage {
    std::optional<QImage> page;
    QString error;
};

// Composes the page with the picture at `picturePath` (empty: a page without picture), read
// at the size the page shows it.
ComposedPage composeForSaving(const Page& page, const QString& picturePath);

// The file a saved page goes to: "VD", the year, the slot as two digits and ".BMP".
QString savedPageName(qint16 year, qint16 slot);

// The page as a Windows bitmap of 24 bits a pixel.
QByteArray bitmapBytes(const QImage& page);

} // namespace designer
