/*
 * Builds the schedule list's text, one line per day of the month held in core::Veldor1. The
 * almanac part is added only where shownAlmanac gives a day.
 */
#include "views/core/schedule_lines.h"

#include "almanac/almanac_text.h"
#include "core/calendar.h"
#include "core/holidays.h"
#include "views/core/almanac_shown.h"
#include "views/core/diary_text.h"

namespace views {

QString scheduleLine(const core::Veldor1& state, int day) {
    const QString separator = QStringLiteral(" ｜ ");
    // The weekday comes from the day's grid cell, so it follows the month's FirstWeekday; the
    // holiday name is appended with no separator before it.
    const int weekday = core::weekdayOfCell(core::cellOfDay(day, state.FirstWeekday));
    QString line =
        QStringLiteral("%1").arg(day, 3) + separator + state.WeekdayNames[size_t(weekday)] +
        separator + textOnOneLine(state.DiaryTexts[size_t(day)]) +
        core::holidayNameSchedule(state.Choices.holidays(), state.ViewYear, state.ViewMonth, day);
    if (const auto shown = shownAlmanac(state.Choices, state.ViewYear, state.ViewMonth, day))
        line += separator + almanac::shortText(*shown);
    return line;
}

QStringList scheduleLines(const core::Veldor1& state) {
    QStringList lines;
    for (int day = 1; day <= state.DaysInMonth; ++day)
        lines.append(scheduleLine(state, day));
    return lines;
}

} // namespace views
