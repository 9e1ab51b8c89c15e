#pragma once

#include "core/holidays.h"
#include "platform/printer.h"

#include <QList>

namespace views {

// The yearly calendar draws the same page on the window and on paper, in its two styles.
enum class YearlyStyle { Screen, Printed };

// The texts of one year's page, placed in window twips: the year, then month by month its
// number, the weekday headers and the days, four months a row in three rows.
QList<platform::DrawnText> yearlyTexts(qint16 year, YearlyStyle style, core::HolidayRules rules);

// The printed page: landscape A4 in the printed style, with the window's client area
// (clientWidth x clientHeight twips) stretched over 300 x 210 millimetres.
platform::TextPage yearlyPrintPage(qint16 year, core::HolidayRules rules, double clientWidth,
                                   double clientHeight);

} // namespace views
