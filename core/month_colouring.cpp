#include "core/month_colouring.h"

#include "core/calendar.h"
#include "core/holidays.h"

namespace core {

namespace {

// The second Monday of January and October carries the holiday from 2000 on.
int secondMonday(qint16 firstWeekday) {
    const int firstMonday = (2 - firstWeekday + 7) % 7 + 1;
    return firstMonday + 7;
}

} // namespace

MonthColouring colourMonth(qint16 year, qint16 month) {
    MonthColouring m;
    m.daysInMonth = monthLength(year, month);
    m.firstWeekday = firstWeekdayOf(year, month);
    // Sundays and holidays each add one, so 2 marks a holiday on a Sunday.
    std::array<int, 32> counters{};
    for (int d = 1; d <= m.daysInMonth; ++d) {
        const int weekday = weekdayOfCell(cellOfDay(d, m.firstWeekday));
        if (weekday == 7)
            m.days[d] = DayColour::Saturday;
        if (weekday == 1)
            ++counters[d];
        if (Holiday(year, month, d) > 0)
            ++counters[d];
        if (counters[d] > 0)
            m.days[d] = DayColour::Red;
    }
    // Later red days come from the counters above only, so a substitute never cascades.
    for (int d = 1; d <= m.daysInMonth; ++d) {
        const bool newYear = month == 1 && d == 1;
        if (counters[d] == 2 && !newYear && d + 1 <= m.daysInMonth)
            m.days[d + 1] = DayColour::Red;
    }
    if (month == 5 && counters[3] > 0 && counters[5] > 0)
        m.days[4] = DayColour::Red;
    if (year >= 2000 && (month == 1 || month == 10)) {
        m.secondMonday = qint16(secondMonday(m.firstWeekday));
        m.days[m.secondMonday] = DayColour::Red;
    }
    return m;
}

} // namespace core
