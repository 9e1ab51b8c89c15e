/*
 * Turns a month's holidays into one colour per day for the month views. Sundays and the rules' red
 * days become Red, other Saturdays become Saturday, and all other days keep Plain.
 */
#include "core/month_colouring.h"

#include "core/calendar.h"

namespace core {

MonthColouring colourMonth(qint16 year, qint16 month, HolidayRules rules) {
    const MonthHolidays holidays = monthHolidays(rules, year, month);
    MonthColouring m;
    m.daysInMonth = holidays.daysInMonth;
    m.firstWeekday = holidays.firstWeekday;
    m.secondMonday = holidays.secondMonday;
    for (int d = 1; d <= m.daysInMonth; ++d) {
        const int weekday = weekdayOfCell(cellOfDay(d, m.firstWeekday));
        // The red test comes first, so a Saturday holiday ends Red.
        if (weekday == 1 || holidays.red[size_t(d)])
            m.days[size_t(d)] = DayColour::Red;
        else if (weekday == 7)
            m.days[size_t(d)] = DayColour::Saturday;
    }
    return m;
}

} // namespace core
