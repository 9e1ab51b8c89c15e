#pragma once

#include "core/holidays.h"
#include "platform/core/vbcolor.h"

#include <QPointF>
#include <QRectF>
#include <QString>

#include <array>

namespace views {

// One cell of the mini calendar's grid: the day number, "0" for a cell without a day, and the
// colour it is written in.
struct MiniCell {
    QString text = QStringLiteral("0");
    platform::VbColor colour;
};
using MiniCells = std::array<MiniCell, 44>; // 1..43; 38..43 never hold a day

// A month of the mini calendar: Sundays and holidays red, Saturdays cyan, every other day in
// dayColour, cells without a day "0" in dayColour.
MiniCells miniMonthCells(qint16 year, qint16 month, platform::VbColor dayColour,
                         core::HolidayRules rules);

// A day cell of the main window's side grid as the mini calendar copies it: its caption, red
// where its text is exactly the side grid's red, cyan where it is exactly its Saturday blue,
// navy otherwise.
MiniCell miniCellFromSideGrid(const QString& caption, platform::VbColor fore);

// The year spin steps within 100..9999; the month spin wraps within the year.
QString steppedMiniYear(const QString& year, int step);
QString steppedMiniMonth(const QString& month, int step);

// The window width and the spin buttons' size, in twips, for a screen class 1..4.
struct MiniSizes {
    float width;
    float spinWidth;
    float spinHeight;
};
MiniSizes miniSizes(qint16 screenClass);

// Where the calendar's texts go (their top-left corners) in a window `width` wide: the left
// origin x0 = width / originDivisor, the top origin y0 = width / 8 and the pitch width × 5 / 48
// both ways.
struct MiniGeometry {
    double x0 = 0;
    double y0 = 0;
    double pitch = 0;

    QPointF header() const { return {x0 / 3, y0 / 5}; }
    // Column 1 (Sunday) .. 7 (Saturday) of the weekday row.
    QPointF weekday(int column) const { return {x0 + pitch * (column - 1), y0}; }
    // Cell 1..42 of the grid, rows below the weekday row.
    QPointF cell(int index) const;
    // The square a cell's text starts in, one pitch wide and high.
    QRectF cellRect(int index) const { return {cell(index), QSizeF(pitch, pitch)}; }
    // The cell 1..42 whose square holds a point; 0 outside the grid.
    int cellAt(QPointF at) const;
};
MiniGeometry miniGeometry(double width, int originDivisor);

// How many week rows of the grid hold a day: 4 to 6.
int miniWeeks(const MiniCells& cells);

} // namespace views
