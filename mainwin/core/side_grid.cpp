/*
 * Computes what the side month grid shows: each cell's caption, colours and enabled state, the
 * background a diary mark gives a day cell, and the spoken name of a day cell. Cells are addressed
 * 1..42 through core::cellOfDay from the month's first weekday, so index 0 of the returned array
 * stays a default cell.
 */
#include "mainwin/core/side_grid.h"

#include "core/calendar.h"
#include "core/holidays.h"
#include "platform/core/numbers.h"

namespace mainwin {

using platform::VbColor;
namespace colors = platform::colors;

// The first entry is taken from a default SideCell's foreground, so it matches an unfilled cell's
// text colour. month.days[d] selects the entry for each day.
const core::DayPalette SidePalette{SideCell{}.fore, colors::Blue, colors::Red};

std::array<SideCell, 43> sideGridCells(const core::MonthColouring& month, int todayDay) {
    std::array<SideCell, 43> cells{};
    for (int d = 1; d <= month.daysInMonth; ++d) {
        SideCell& cell = cells[core::cellOfDay(d, month.firstWeekday)];
        cell.caption = platform::decimalText(d);
        cell.enabled = true;
        cell.fore = SidePalette[month.days[d]];
    }
    // A todayDay outside the month, such as 0, leaves every cell grey.
    if (todayDay >= 1 && todayDay <= month.daysInMonth) {
        cells[core::cellOfDay(todayDay, month.firstWeekday)].back = colors::White;
    }
    return cells;
}

std::optional<VbColor> diaryMarkBack(qint16 mark, int mode, bool isToday) {
    const VbColor plain = isToday ? colors::White : colors::Grey;
    // Mark 0 gives the plain background in any mode, a negative mark leaves the cell alone, and a
    // positive mark is coloured only in mode 1 and reset in mode 0. Any other mode leaves the cell
    // as it is.
    if (mark == 0) {
        return plain;
    }
    if (mark < 1) {
        return std::nullopt;
    }
    if (mode == 1) {
        return isToday ? sidecolors::DiaryToday : sidecolors::DiaryDay;
    }
    if (mode == 0) {
        return plain;
    }
    return std::nullopt;
}

QString dayCellAccessibleName(core::HolidayRules rules, int year, int month, int firstWeekday,
                              int day) {
    // Indexed by weekdayOfCell: entry 0 is empty and entries 1..7 run from Sunday to Saturday.
    static const std::array<QString, 8> weekdays = {QString(),
                                                    QStringLiteral("日曜日"),
                                                    QStringLiteral("月曜日"),
                                                    QStringLiteral("火曜日"),
                                                    QStringLiteral("水曜日"),
                                                    QStringLiteral("木曜日"),
                                                    QStringLiteral("金曜日"),
                                                    QStringLiteral("土曜日")};
    QString name = QStringLiteral("%1月%2日 %3")
                       .arg(month)
                       .arg(day)
                       .arg(weekdays[core::weekdayOfCell(core::cellOfDay(day, firstWeekday))]);
    // The holiday name is appended only when holidayNameDiary returns one.
    const QString holiday = core::holidayNameDiary(rules, year, month, day);
    if (!holiday.isEmpty()) {
        name += QLatin1Char(' ') + holiday;
    }
    return name;
}

} // namespace mainwin
