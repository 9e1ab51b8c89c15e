/*
 * Gregorian month lengths and weekdays for the month grids. Weekdays come from std::chrono, whose
 * c_encoding counts Sunday as 0, so adding 1 gives the 1 = Sunday numbering.
 */
#include "core/calendar.h"

#include <chrono>

namespace core {

qint16 FebruaryDays(qint16 year) {
    // Gregorian leap rule: 2024 is a leap year, 1900 is not, 2000 is.
    const bool leap = year % 4 == 0 && (year % 100 != 0 || year % 400 == 0);
    return leap ? 29 : 28;
}

qint16 monthLength(qint16 year, qint16 month) {
    switch (month) {
    case 2:
        return FebruaryDays(year);
    case 4:
    case 6:
    case 9:
    case 11:
        return 30;
    default:
        return 31;
    }
}

qint16 firstWeekdayOf(qint16 year, qint16 month) {
    return weekdayOf(year, month, 1);
}

qint16 weekdayOf(qint16 year, qint16 month, qint16 day) {
    using namespace std::chrono;
    const year_month_day date{std::chrono::year{year}, std::chrono::month{unsigned(month)},
                              std::chrono::day{unsigned(day)}};
    return qint16(weekday{sys_days{date}}.c_encoding() + 1);
}

} // namespace core
