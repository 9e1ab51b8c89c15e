#include "mainwin/widgets/main_window.h"

#include "core/calendar.h"
#include "core/veldor1.h"
#include "views/widgets/day_tips.h"

namespace mainwin {

namespace {

// The day in a cell of a month's grid; nothing before a month is shown and for cells without a
// day.
std::optional<views::DaySpot> daySpot(qint16 year, qint16 month, int cell) {
    if (month < 1)
        return std::nullopt;
    const int day = core::dayOfCell(cell, core::firstWeekdayOf(year, month));
    if (day < 1 || day > core::monthLength(year, month))
        return std::nullopt;
    return views::DaySpot{year, month, day, {}};
}

} // namespace

// Each cell names the day of the month it was last painted for: a frozen side grid or an
// overlay left behind keeps its own month.
void Form1::installDayTips() {
    for (int cell = 1; cell <= core::GridCells; ++cell) {
        views::DayTips::install(*SSPanel1[cell], state_.Choices, [this, cell](QPoint) {
            return daySpot(gridYear_, gridMonth_, cell);
        });
        views::DayTips::install(*Label1[cell], state_.Choices, [this, cell](QPoint) {
            return daySpot(overlayYear_, overlayMonth_, cell);
        });
    }
}

} // namespace mainwin
