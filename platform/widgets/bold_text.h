#pragma once

#include <QPointF>
#include <QString>

class QFont;
class QPainter;

namespace platform {

// Whether the face has a bold style of its own.
bool hasOwnBold(const QString& family);

// Draws `text` in the painter's pen with its baseline starting at `baseline`. The font engine
// emboldens a face without a bold style only on images and windows and below 64 pixels, so
// a printed page, a PDF or large text would show it regular: there such a bold font is drawn
// regular twice, em / 24 apart both ways, which is as much as the engine adds.
void drawBoldText(QPainter& painter, const QPointF& baseline, const QString& text,
                  const QFont& font);

} // namespace platform
