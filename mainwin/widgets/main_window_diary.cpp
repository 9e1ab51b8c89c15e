/*
 * Handles clicks on the side grid's day cells and on the diary, marks and monthly schedule check
 * boxes. A clicked day is stored in state_.SelectedCell. When "日記" is checked, that day opens the
 * diary window or makes the open one load it, and "前面" keeps the diary on top. A save in the diary
 * repaints the grid's diary marks. state_.DiaryWindowState is set to 0 when "日記" is checked, -1
 * when it is unchecked and 1 once the diary has been shown, so the first click after either change
 * shows the window again.
 */
#include "mainwin/widgets/main_window.h"

#include "core/calendar.h"
#include "core/diary_file.h"
#include "core/veldor1.h"
#include "platform/session/window_owner.h"
#include "platform/widgets/screen.h"
#include "platform/widgets/services.h"
#include "platform/widgets/window_registry.h"
#include "views/widgets/diary_window.h"
#include "views/widgets/schedule_list.h"

namespace mainwin {

void Form1::dayClicked(int index) {
    // While the grid is frozen its cells may belong to another month: such a day is ignored.
    const int day = core::dayOfCell(index, state_.FirstWeekday);
    // A cell before the month's first day or after its last is dropped without changing the
    // selection or touching the diary.
    if (day < 1 || day > core::monthLength(state_.ViewYear, state_.ViewMonth)) {
        return;
    }
    state_.SelectedCell = qint16(index);
    views::Form3* diary = windows_.find<views::Form3>();
    // A diary left open after "日記" was unchecked still follows the window's "前面".
    if (diary) {
        services_.screen.setOnTop(*diary, SSCheck[5]->value());
    }
    if (!SSCheck[4]->value()) {
        return;
    }
    if (!diary) {
        diary = windows_.load<views::Form3>(); // its load step shows the clicked day
        connect(diary, &views::Form3::DiarySaved, this, &Form1::diarySaved);
        services_.screen.setOnTop(*diary, SSCheck[5]->value());
        platform::setOwner(*diary, *this);
    } else {
        diary->OpenDiary();
    }
    // The window is shown only for the first click after "日記" changed, or when it was hidden;
    // otherwise it stays as it is and only loads the day.
    if (state_.DiaryWindowState <= 0 || !diary->isVisible()) {
        windows_.show<views::Form3>();
        state_.DiaryWindowState = 1;
    }
}

void Form1::diarySaved() {
    if (SSCheck[6]->value()) {
        if (!SSCheck[4]->value()) {
            // The month's diary is read again here only while "日記" is off, before the marks are
            // painted from it.
            core::LoadMonthDiary(state_);
        }
        PaintDiaryMarks(1);
    } else {
        PaintDiaryMarks(0);
    }
}

void Form1::diaryBoxClicked() {
    if (SSCheck[4]->value()) {
        core::LoadMonthDiary(state_);
        state_.DiaryWindowState = 0;
    } else {
        state_.DiaryWindowState = -1; // an open diary stays open
    }
}

void Form1::marksBoxClicked() {
    if (SSCheck[6]->value()) {
        core::LoadMonthDiary(state_);
        PaintDiaryMarks(1);
    } else {
        PaintDiaryMarks(0);
    }
}

void Form1::scheduleBoxClicked() {
    if (!SSCheck[11]->value()) {
        windows_.unload<views::Form7>();
        return;
    }
    if (windows_.isLoaded<views::Form7>()) {
        return;
    }
    platform::setOwner(*windows_.load<views::Form7>(), *this);
    views::Form7* list = windows_.show<views::Form7>();
    // Closing the list unchecks "月間", so the next check loads it anew.
    connect(list, &views::Form7::Unloaded, this, [this] { SSCheck[11]->setValue(false); });
}

void Form1::refillSchedule() {
    views::Form7* list = windows_.find<views::Form7>();
    // There is nothing to refill while "月間" is off or the list window is not loaded.
    if (!SSCheck[11]->value() || !list) {
        return;
    }
    list->Refill();
    list->raise();
}

} // namespace mainwin
