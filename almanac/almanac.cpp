/*
 * Answers one day's almanac from its year's cached table: the lunisolar month holding the day, the
 * 六曜 from that month and day, a solar term whose JST moment falls on it, and its seasonal days in
 * the table's order.
 */
#include "almanac/almanac.h"

#include "almanac/year_table.h"

#include <algorithm>

namespace almanac {

using std::chrono::local_days;

std::optional<Day> dayOf(std::chrono::year_month_day date) {
    const int year = int(date.year());
    if (!date.ok() || year < firstYear || year > lastYear)
        return std::nullopt;
    const YearTable& table = yearTable(year);
    const local_days day{date};
    const auto after =
        std::upper_bound(table.months.begin(), table.months.end(), day,
                         [](local_days d, const LunarMonth& month) { return d < month.start; });
    // The month before the first one that starts after the day holds it; on the month's start day
    // the day number comes out as 1.
    const LunarMonth& month = *std::prev(after);
    Day answer;
    answer.lunar = {month.year, month.number, int((day - month.start).count()) + 1, month.leap};
    // Month 1 day 1 gives 2, Sensho; a leap month counts with its plain number.
    answer.rokuyo = Rokuyo((answer.lunar.month + answer.lunar.day) % 6);
    for (int term = 0; term < solarTermCount; ++term) {
        const JstSeconds moment = table.terms[std::size_t(term)];
        if (std::chrono::floor<std::chrono::days>(moment) == day)
            answer.term = TermOfDay{SolarTerm(term), moment};
    }
    for (const auto& [when, what] : table.seasonal) {
        if (when == day)
            answer.seasonal.push_back(what);
    }
    return answer;
}

} // namespace almanac
