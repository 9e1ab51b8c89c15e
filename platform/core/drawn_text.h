#pragma once

#include "platform/core/vbcolor.h"

#include <QPointF>
#include <QString>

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

} // namespace platform
