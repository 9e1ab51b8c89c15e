/*
 * Draws a list of texts, each in its own colour and font, at places scaled from page units onto an
 * area. Every text goes through drawBoldText, so bold still shows on printers and PDFs.
 */
#include "platform/widgets/draw_texts.h"

#include "platform/widgets/bold_text.h"
#include "platform/widgets/fonts.h"
#include "platform/widgets/vbcolor_qt.h"

#include <QFontMetricsF>
#include <QPainter>

namespace platform {

void drawTexts(QPainter& painter, const QList<DrawnText>& texts, const QSizeF& scale,
               const QRectF& area) {
    // With a scale 100 wide over an area 500 pixels wide, sx is 5, and a text at x 20 lands 100
    // pixels from the area's left.
    const double sx = area.width() / scale.width();
    const double sy = area.height() / scale.height();
    // Neighbouring texts mostly share their font; measuring it once per change keeps a
    // page of a few hundred texts cheap.
    const DrawnText* fontOf = nullptr;
    QFont font;
    double ascent = 0;
    for (const DrawnText& t : texts) {
        // Only the previous measured text is compared, so a font that returns after a different
        // one is measured again.
        if (!fontOf || fontOf->face != t.face || fontOf->points != t.points ||
            fontOf->bold != t.bold || fontOf->stretch != t.stretch) {
            font = vbFont(t.face, t.points, t.bold);
            font.setStretch(t.stretch);
            ascent = QFontMetricsF(font, painter.device()).ascent();
            fontOf = &t;
        }
        painter.setPen(toQColor(t.colour));
        const QPointF topLeft(area.left() + t.at.x() * sx, area.top() + t.at.y() * sy);
        // t.at is the text's top-left corner while drawBoldText takes a baseline, so the ascent
        // measured on this device is added.
        drawBoldText(painter, topLeft + QPointF(0, ascent), t.text, font);
    }
}

} // namespace platform
