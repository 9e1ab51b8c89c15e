#pragma once

#include "platform/widgets/printer.h"
#include "views/core/yearly_page.h"

namespace views {

// The width of a text's ink in a face at a size, bold, as the screen's fonts draw it.
double screenInkWidth(const QString& text, const QString& face, double points);

// The printed page: landscape A4 in the printed style, with the window's client area
// (clientWidth x clientHeight twips) stretched over 300 x 210 millimetres.
platform::TextPage yearlyPrintPage(qint16 year, core::HolidayRules rules, double clientWidth,
                                   double clientHeight);

} // namespace views
