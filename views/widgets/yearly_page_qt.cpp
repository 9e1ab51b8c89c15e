/*
 * Supplies the Qt parts of the yearly page: screenInkWidth measures a text's tight ink box in bold
 * screen fonts, and yearlyPrintPage wraps the printed texts into a landscape A4 page at
 * YearlyPrintScale.
 */
#include "views/widgets/yearly_page_qt.h"

#include "platform/widgets/fonts.h"

#include <QFontMetricsF>

namespace views {

double screenInkWidth(const QString& text, const QString& face, double points) {
    return QFontMetricsF(platform::vbFont(face, points, true)).tightBoundingRect(text).width();
}

platform::TextPage yearlyPrintPage(qint16 year, core::HolidayRules rules, double clientWidth,
                                   double clientHeight) {
    return {QPageSize(QPageSize::A4), QPageLayout::Landscape, YearlyPrintScale,
            yearlyPrintTexts(year, rules, clientWidth, clientHeight)};
}

} // namespace views
