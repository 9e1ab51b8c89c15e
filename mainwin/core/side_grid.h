#pragma once

#include "core/month_colouring.h"
#include "platform/core/vbcolor.h"

#include <QString>

#include <array>
#include <optional>

namespace mainwin {

// What one cell of the side month grid shows.
struct SideCell {
    QString caption;
    platform::VbColor fore = platform::colors::Black;
    platform::VbColor back = platform::colors::Grey;
    bool enabled = false;
};

// The 42 cells (index 1..42) of a month: day numbers coloured by weekday and holiday, only
// the month's days enabled, today's cell white when todayDay is given (0 otherwise).
std::array<SideCell, 43> sideGridCells(const core::MonthColouring& month, int todayDay);

// The background of a day cell for a diary mark (1 or more: has an entry, 0: just removed)
// under PaintDiaryMarks' mode (1 marks, 0 unmarks); nullopt leaves the cell as it is.
std::optional<platform::VbColor> diaryMarkBack(qint16 mark, int mode, bool isToday);

// "12月23日 水曜日 天皇誕生日": a day cell read aloud without relying on its colours.
QString dayCellAccessibleName(core::HolidayRules rules, int year, int month, int firstWeekday,
                              int day);

namespace sidecolors {
inline constexpr platform::VbColor DiaryDay{0x80FFFF};   // light yellow
inline constexpr platform::VbColor DiaryToday{0xC0C0FF}; // light red
} // namespace sidecolors

} // namespace mainwin
