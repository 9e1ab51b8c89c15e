#pragma once

#include "platform/vbcolor.h"

#include <QList>
#include <QPointF>
#include <QRectF>
#include <QSizeF>
#include <QString>

class QPainter;

namespace platform {

// A text written at a current position: `at` is its top left, in the units of the page it
// belongs to; its size is in points of the device it is drawn on.
struct DrawnText {
    QPointF at;
    QString text;
    VbColor colour;
    QString face;
    double points = 0;
    bool bold = false;
    int stretch = 100; // the width of its letters in percent

    friend bool operator==(const DrawnText&, const DrawnText&) = default;
};

// Draws the texts with their places stretched from a page of `scale` units over `area`, so
// that the same texts land on a window or on paper; the text stays text on a PDF.
void drawTexts(QPainter& painter, const QList<DrawnText>& texts, const QSizeF& scale,
               const QRectF& area);

} // namespace platform
