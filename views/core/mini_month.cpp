/*
 * Fills and lays out the mini calendar. miniMonthCells gives each grid cell a text and a colour,
 * MiniGeometry maps cell indexes to window points and back, and the spin helpers step the year and
 * month texts.
 */
#include "views/core/mini_month.h"

#include "core/calendar.h"
#include "core/month_colouring.h"
#include "platform/core/numbers.h"

#include <algorithm>
#include <cmath>

namespace views {

using namespace platform;

MiniCells miniMonthCells(qint16 year, qint16 month, VbColor dayColour, core::HolidayRules rules) {
    MiniCells cells;
    // Every cell starts as "0" in dayColour; the day loop below overwrites only the cells that
    // hold a day.
    for (MiniCell& cell : cells)
        cell.colour = dayColour;
    const core::MonthColouring colouring = core::colourMonth(year, month, rules);
    const core::DayPalette palette{dayColour, colors::Cyan, colors::Red};
    for (int d = 1; d <= colouring.daysInMonth; ++d) {
        MiniCell& cell = cells[core::cellOfDay(d, colouring.firstWeekday)];
        cell.text = decimalText(d);
        cell.colour = palette[colouring.days[d]];
    }
    return cells;
}

MiniCell miniCellFromSideGrid(const QString& caption, VbColor fore) {
    if (fore == colors::Red)
        return {caption, colors::Red};
    if (fore == colors::Blue)
        return {caption, colors::Cyan};
    return {caption, colors::Navy};
}

QString steppedMiniYear(const QString& year, int step) {
    return decimalText(std::clamp(int16AtStartOrZero(year) + step, 100, 9999));
}

QString steppedMiniMonth(const QString& month, int step) {
    const int m = int16AtStartOrZero(month) + step;
    // Any overshoot wraps to the far end rather than by modulo: 11 stepped by 3 gives 1, not 2.
    if (m > 12)
        return decimalText(1);
    if (m < 1)
        return decimalText(12);
    return decimalText(m);
}

MiniSizes miniSizes(qint16 screenClass) {
    static constexpr std::array<MiniSizes, 4> table = {{
        {3466.6667F, 336, 496},
        {2600, 252, 372},
        {2031.25F, 196.875F, 290.625F},
        {1625, 157.5F, 232.5F},
    }};
    // A class out of range takes the nearest row: 0 uses class 1 and 9 uses class 4.
    return table[std::clamp<int>(screenClass, 1, 4) - 1];
}

QPointF MiniGeometry::cell(int index) const {
    const int column = core::weekdayOfCell(index);
    const int row = core::rowOfCell(index) + 1;
    return {x0 + pitch * (column - 1), y0 + pitch * row};
}

int MiniGeometry::cellAt(QPointF at) const {
    // A zero pitch comes from a zero width and would divide by zero below.
    if (pitch <= 0)
        return 0;
    const double column = std::floor((at.x() - x0) / pitch);
    // The grid starts one pitch below y0, under the weekday row, hence the 1 taken off. For
    // example, a point 2.5 pitches right of x0 and 1.2 below y0 is column 2, row 0, cell 3.
    const double row = std::floor((at.y() - y0) / pitch) - 1;
    if (column < 0 || column > 6 || row < 0 || row > 5)
        return 0;
    return int(row) * 7 + int(column) + 1;
}

MiniGeometry miniGeometry(double width, int originDivisor) {
    return {width / originDivisor, width / 8, width * 5 / 48};
}

int miniWeeks(const MiniCells& cells) {
    int last = 1;
    for (int i = 1; i <= 42; ++i)
        if (numberAtStart(cells[size_t(i)].text).value_or(0) != 0)
            last = i;
    return core::rowOfCell(last) + 1;
}

} // namespace views
