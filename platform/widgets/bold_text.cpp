#include "platform/widgets/bold_text.h"
#include "platform/core/units.h"

#include <QFontDatabase>
#include <QFontInfo>
#include <QHash>
#include <QPaintDevice>
#include <QPaintEngine>
#include <QPainter>

namespace platform {

namespace {

// The font engine's own synthetic bold widens each stroke by a 24th of the em.
constexpr double EmboldenPerEm = 1.0 / 24;
// It does so on images and windows, for text less than this many pixels high.
constexpr double EngineBoldBelow = 64;

double emPixels(const QFont& font, const QPaintDevice& device) {
    if (font.pointSizeF() > 0)
        return pointsToDots(font.pointSizeF(), device.logicalDpiY());
    return font.pixelSize();
}

} // namespace

bool hasOwnBold(const QString& family) {
    static QHash<QString, bool> known;
    const auto found = known.constFind(family);
    if (found != known.constEnd())
        return *found;
    bool bold = false;
    for (const QString& style : QFontDatabase::styles(family))
        bold = bold || QFontDatabase::weight(family, style) >= QFont::DemiBold;
    known.insert(family, bold);
    return bold;
}

void drawBoldText(QPainter& painter, const QPointF& baseline, const QString& text,
                  const QFont& font) {
    const double em = emPixels(font, *painter.device());
    const bool engineEmboldens =
        painter.paintEngine()->type() == QPaintEngine::Raster && em < EngineBoldBelow;
    if (!font.bold() || engineEmboldens || hasOwnBold(QFontInfo(font).family())) {
        painter.setFont(font);
        painter.drawText(baseline, text);
        return;
    }
    QFont regular = font;
    regular.setBold(false);
    painter.setFont(regular);
    const double half = em * EmboldenPerEm / 2;
    painter.drawText(baseline + QPointF(-half, half), text);
    painter.drawText(baseline + QPointF(half, -half), text);
}

} // namespace platform
