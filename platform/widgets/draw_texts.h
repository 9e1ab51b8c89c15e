#pragma once

#include "platform/core/drawn_text.h"

#include <QList>
#include <QRectF>
#include <QSizeF>

class QPainter;

namespace platform {

// Draws the texts with their places stretched from a page of `scale` units over `area`, so
// that the same texts land on a window or on paper; the text stays text on a PDF.
void drawTexts(QPainter& painter, const QList<DrawnText>& texts, const QSizeF& scale,
               const QRectF& area);

} // namespace platform
