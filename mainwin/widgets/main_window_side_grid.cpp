/*
 * Paints the side grid's 42 day cells for the shown month, with the diary marks on them.
 * PaintSideGrid always loads the month's diary first. Unless "停止" freezes the grid, it then sets
 * each cell's caption, colours and accessible name and records the painted month in gridYear_ and
 * gridMonth_. It then enables only the month's cells, paints or resets the marks and emits
 * SideGridPainted. PaintDiaryMarks colours cells only while the painted month is the shown one.
 */
#include "mainwin/core/side_grid.h"
#include "mainwin/widgets/main_window.h"

#include "core/calendar.h"
#include "core/diary_file.h"
#include "core/month_colouring.h"
#include "core/veldor1.h"

namespace mainwin {

void Form1::PaintSideGrid() {
    // The diary always holds the shown month, also while the frozen grid shows another one:
    // a day opened or saved belongs to the month the window names.
    state_.DaysInMonth = core::monthLength(state_.ViewYear, state_.ViewMonth);
    core::LoadMonthDiary(state_);
    if (SSCheck[3]->value()) {
        return; // "停止": the grid keeps what it shows
    }
    const core::MonthColouring month =
        core::colourMonth(state_.ViewYear, state_.ViewMonth, state_.Choices.holidays());
    const bool todayMonth =
        state_.TodayYear == state_.ViewYear && state_.TodayMonth == state_.ViewMonth;
    // Today's day is passed only in today's month; otherwise 0 is passed and no cell is marked as
    // today.
    const auto cells = sideGridCells(month, todayMonth ? state_.TodayDay : 0);
    for (int cell = 1; cell <= core::GridCells; ++cell) {
        platform::SSPanel* panel = SSPanel1[cell];
        panel->setCaption(cells[cell].caption);
        panel->setForeColor(cells[cell].fore);
        panel->setBackColor(cells[cell].back);
        const int day = core::dayOfCell(cell, month.firstWeekday);
        // A cell that is not enabled gets an empty accessible name.
        panel->setAccessibleName(
            cells[cell].enabled ? dayCellAccessibleName(state_.Choices.holidays(), state_.ViewYear,
                                                        state_.ViewMonth, month.firstWeekday, day)
                                : QString());
    }
    gridYear_ = state_.ViewYear;
    gridMonth_ = state_.ViewMonth;
    EnableDayCells();
    if (SSCheck[6]->value()) {
        PaintDiaryMarks(1);
    } else {
        // Without "予定", every mark is reset to -1 before the marks are painted in mode 0.
        state_.DiaryMarks.fill(-1);
        PaintDiaryMarks(0);
    }
    emit SideGridPainted();
}

void Form1::EnableDayCells() {
    const int first = state_.FirstWeekday;
    // The month's days are cells first to first+DaysInMonth-1. For example, FirstWeekday 3 with 30
    // days enables cells 3 to 32.
    const int last = first + state_.DaysInMonth - 1;
    for (int cell = 1; cell <= core::GridCells; ++cell) {
        SSPanel1[cell]->setEnabled(cell >= first && cell <= last);
    }
}

void Form1::PaintDiaryMarks(int mode) {
    // A frozen grid showing another month keeps its cells as they are.
    const bool gridShowsMonth = gridYear_ == state_.ViewYear && gridMonth_ == state_.ViewMonth;
    for (int d = 1; d <= state_.DaysInMonth; ++d) {
        const auto back = diaryMarkBack(state_.DiaryMarks[d], mode, isToday(d));
        if (back && gridShowsMonth) {
            SSPanel1[core::cellOfDay(d, state_.FirstWeekday)]->setBackColor(*back);
        }
        // A mark of 0 is painted once and then turned into -1.
        if (state_.DiaryMarks[d] == 0) {
            state_.DiaryMarks[d] = -1;
        }
    }
}

bool Form1::isToday(int day) const {
    return state_.TodayYear == state_.ViewYear && state_.TodayMonth == state_.ViewMonth &&
           state_.TodayDay == day;
}

} // namespace mainwin
