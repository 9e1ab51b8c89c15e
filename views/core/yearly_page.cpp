#include "views/core/yearly_page.h"

#include "core/calendar.h"
#include "core/month_colouring.h"
#include "platform/core/faces.h"
#include "platform/core/numbers.h"
#include "platform/core/units.h"

#include <algorithm>
#include <cmath>

namespace views {

using platform::DrawnText;
using platform::VbColor;
namespace colors = platform::colors;

namespace {

constexpr VbColor Magenta{0xFF00FF};
constexpr VbColor BrightGreen{0x00FF00};

// Sizes and colours that differ between the window and the paper.
struct Style {
    double yearPoints;
    double monthPoints;
    double dayPoints;
    VbColor monthColour;
    VbColor saturdayHeader;
    VbColor saturday;
};

// What must stay white between two neighbouring day numbers on screen, in pixels.
constexpr double DayGapPixels = 3;

// On screen the day columns lie 270 twips, 18 pixels, apart, and the proportional face's bold
// two-digit numbers at 10 points are almost as wide: their letters are narrowed until the
// widest leaves a clear gap before the next column. Single digits and the paper have room.
int dayStretch(YearlyStyle which, double points, const InkWidth& inkWidth) {
    if (which == YearlyStyle::Printed)
        return 100;
    double widest = 0;
    for (int d = 10; d <= 31; ++d)
        widest = std::max(widest, inkWidth(QString::number(d), platform::faces::PGothic, points));
    const double emboldened = platform::pointsToDots(points, platform::ScreenDotsPerInch) / 24;
    const double room = platform::toPixels(270) - emboldened - DayGapPixels;
    return std::clamp(int(std::floor(100 * room / widest)), 50, 100);
}

constexpr Style ScreenStyle{13, 12, 10, colors::DarkGreen, colors::Blue, colors::Blue};
constexpr Style PrintedStyle{20, 16, 13, BrightGreen, Magenta, colors::Cyan};

const Style& styleOf(YearlyStyle style) {
    return style == YearlyStyle::Screen ? ScreenStyle : PrintedStyle;
}

// A number as numeric output writes it: a blank in place of the sign and a blank after.
QString numberText(int value) {
    return platform::printedNumber(value) + QLatin1Char(' ');
}

DrawnText text(int x, int y, const QString& s, VbColor colour, double points) {
    return {QPointF(x, y), s, colour, platform::faces::PGothic, points, true};
}

core::DayPalette dayPalette(const Style& style) {
    return {colors::Black, style.saturday, colors::Red};
}

// The places of a month's texts: four months a row in three rows, the days' squares 270
// twips wide and 220 high from 500 twips below the month's origin.
constexpr int DayWidth = 270;
constexpr int DayHeight = 220;
constexpr int DaysTop = 500;

QPoint monthOrigin(int month) {
    return {2200 * ((month - 1) % 4 + 1) - 2000, 2000 * ((month - 1) / 4 + 1) - 1800};
}

QPoint dayPlace(QPoint origin, int cell) {
    return origin +
           QPoint(DayWidth * core::columnOfCell(cell), DaysTop + DayHeight * core::rowOfCell(cell));
}

// Month m at its origin: the number, the headers from x + 50 every 270 twips, then the days
// cell by cell, 220 twips a week, single digits 60 twips in.
void appendMonth(QList<DrawnText>& texts, qint16 year, int month, const Style& style,
                 int dayStretch, core::HolidayRules rules) {
    const QPoint origin = monthOrigin(month);
    const int x = origin.x();
    const int y = origin.y();
    texts.append(text(x + 700, y, numberText(month), style.monthColour, style.monthPoints));
    for (int i = 0; i < 7; ++i) {
        const VbColor colour = i == 0 ? colors::Red : i == 6 ? style.saturdayHeader : colors::Black;
        texts.append(text(x + 50 + 270 * i, y + 300,
                          QString::fromUtf16(core::WeekdayCaptions[size_t(i)]), colour,
                          style.dayPoints));
    }
    const core::MonthColouring m = core::colourMonth(year, qint16(month), rules);
    for (int d = 1; d <= m.daysInMonth; ++d) {
        const QPoint place = dayPlace(origin, core::cellOfDay(d, m.firstWeekday));
        DrawnText day = text(place.x() + (d < 10 ? 60 : 0), place.y(), numberText(d),
                             dayPalette(style)[m.days[size_t(d)]], style.dayPoints);
        if (d >= 10)
            day.stretch = dayStretch;
        texts.append(day);
    }
}

} // namespace

QList<DrawnText> yearlyTexts(qint16 year, YearlyStyle which, core::HolidayRules rules,
                             const InkWidth& inkWidth) {
    const Style& style = styleOf(which);
    QList<DrawnText> texts;
    texts.reserve(1 + 12 * 39);
    texts.append(text(100, 100, numberText(year), Magenta, style.yearPoints));
    const int stretch = dayStretch(which, style.dayPoints, inkWidth);
    for (int month = 1; month <= 12; ++month)
        appendMonth(texts, year, month, style, stretch, rules);
    return texts;
}

std::optional<YearlyDay> yearlyDayAt(qint16 year, QPointF at) {
    for (int month = 1; month <= 12; ++month) {
        const QPointF days = monthOrigin(month) + QPoint(0, DaysTop);
        const int column = int(std::floor((at.x() - days.x()) / DayWidth));
        const int row = int(std::floor((at.y() - days.y()) / DayHeight));
        if (column < 0 || column > 6 || row < 0 || row > 5)
            continue;
        const int cell = row * 7 + column + 1;
        const int day = core::dayOfCell(cell, core::firstWeekdayOf(year, qint16(month)));
        if (day < 1 || day > core::monthLength(year, qint16(month)))
            return std::nullopt;
        return YearlyDay{month, day,
                         QRectF(dayPlace(monthOrigin(month), cell), QSizeF(DayWidth, DayHeight))};
    }
    return std::nullopt;
}

QList<DrawnText> yearlyPrintTexts(qint16 year, core::HolidayRules rules, double clientWidth,
                                  double clientHeight) {
    QList<DrawnText> texts = yearlyTexts(year, YearlyStyle::Printed, rules, {});
    for (DrawnText& t : texts)
        t.at = QPointF(YearlyPrintScale.width() * t.at.x() / clientWidth,
                       YearlyPrintScale.height() * t.at.y() / clientHeight);
    return texts;
}

} // namespace views
