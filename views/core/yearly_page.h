#pragma once

#include "core/holidays.h"
#include "platform/core/drawn_text.h"

#include <QList>
#include <QRectF>
#include <QSizeF>
#include <QString>

#include <functional>
#include <optional>

namespace views {

// The yearly calendar draws the same page on the window and on paper, in its two styles.
enum class YearlyStyle { Screen, Printed };

// The width of a text's ink in a face at a size, bold, on screen, in pixels.
using InkWidth = std::function<double(const QString& text, const QString& face, double points)>;

// The texts of one year's page, placed in window twips: the year, then month by month its
// number, the weekday headers and the days, four months a row in three rows. Only the screen
// style measures its day numbers.
QList<platform::DrawnText> yearlyTexts(qint16 year, YearlyStyle style, core::HolidayRules rules,
                                       const InkWidth& inkWidth);

// A day of the page, and the square of the page, in window twips, its number is written in.
struct YearlyDay {
    int month = 0;
    int day = 0;
    QRectF square;
};
// The day whose square holds a point of the page; nothing elsewhere.
std::optional<YearlyDay> yearlyDayAt(qint16 year, QPointF at);

// The printed page is landscape A4 with 300 x 210 millimetres of it as the page's units.
inline constexpr QSizeF YearlyPrintScale{300, 210};

// The texts of the printed page in the printed style, with the window's client area
// (clientWidth x clientHeight twips) stretched over the printed page's units.
QList<platform::DrawnText> yearlyPrintTexts(qint16 year, core::HolidayRules rules,
                                            double clientWidth, double clientHeight);

} // namespace views
