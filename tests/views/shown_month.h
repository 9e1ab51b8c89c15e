#pragma once

#include "core/calendar.h"
#include "core/veldor1.h"

namespace testing {

// The state as the main window leaves it when it shows a month.
inline void showMonth(core::Veldor1& state, int year, int month) {
    for (int i = 1; i <= 7; ++i)
        state.WeekdayNames[size_t(i)] = QString::fromUtf16(core::WeekdayCaptions[size_t(i - 1)]);
    state.ViewYear = qint16(year);
    state.ViewMonth = qint16(month);
    state.FirstWeekday = core::firstWeekdayOf(state.ViewYear, state.ViewMonth);
    state.DaysInMonth = core::monthLength(state.ViewYear, state.ViewMonth);
}

} // namespace testing
