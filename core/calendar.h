#pragma once

#include <QtGlobal>

#include <array>

// Month arithmetic shared by every month view: a grid of 42 cells, 6 rows of 7, Sunday in
// column 1, filled row by row. Years run 100..9999 on the proleptic Gregorian calendar.
namespace core {

inline constexpr int GridCells = 42;

// Weekday captions, Sunday first: the grids' headers and the program's weekday names.
inline constexpr std::array<const char16_t*, 7> WeekdayCaptions = {u"日", u"月", u"火", u"水",
                                                                   u"木", u"金", u"土"};

qint16 FebruaryDays(qint16 year);
qint16 monthLength(qint16 year, qint16 month);
// Weekday of day 1, 1 = Sunday .. 7 = Saturday.
qint16 firstWeekdayOf(qint16 year, qint16 month);
// Weekday of any date, 1 = Sunday .. 7 = Saturday.
qint16 weekdayOf(qint16 year, qint16 month, qint16 day);

// Cell 1..42 of day d; day of a cell (may fall outside the month).
constexpr int cellOfDay(int day, int firstWeekday) {
    return day + firstWeekday - 1;
}
constexpr int dayOfCell(int cell, int firstWeekday) {
    return cell - firstWeekday + 1;
}
// Column 0..6 (Sunday first) and row 0..5 of a cell 1..42.
constexpr int columnOfCell(int cell) {
    return (cell - 1) % 7;
}
constexpr int rowOfCell(int cell) {
    return (cell - 1) / 7;
}
// Weekday 1..7 of a cell's column (cell mod 7, 0 meaning Saturday).
constexpr int weekdayOfCell(int cell) {
    return cell % 7 == 0 ? 7 : cell % 7;
}

} // namespace core
