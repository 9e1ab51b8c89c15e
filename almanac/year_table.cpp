/*
 * Assembles and caches per year the lunisolar months, solar terms and seasonal days that dayOf
 * looks up.
 */
#include "almanac/year_table.h"

#include <map>
#include <memory>
#include <mutex>

namespace almanac {

using std::chrono::local_days;

YearTable makeYearTable(int year) {
    YearTable table;
    table.year = year;
    namespace chrono = std::chrono;
    const local_days first{chrono::year(year) / chrono::January / 1};
    const local_days last{chrono::year(year) / chrono::December / 31};
    // The months holding the year's days come from the span up to this year's winter solstice
    // and the one after it.
    std::vector<LunarMonth> months = monthsBetweenSolstices(year);
    const std::vector<LunarMonth> next = monthsBetweenSolstices(year + 1);
    months.insert(months.end(), next.begin(), next.end());
    for (std::size_t i = 0; i < months.size(); ++i) {
        // A month is dropped when the next one starts on or before 1 January, since it then ended
        // in the year before; the last month has no successor to test.
        const bool endsBefore = i + 1 < months.size() && months[i + 1].start <= first;
        if (!endsBefore && months[i].start <= last)
            table.months.push_back(months[i]);
    }
    for (int term = 0; term < solarTermCount; ++term)
        table.terms[std::size_t(term)] = solarTermJst(SolarTerm(term), year);
    table.seasonal = seasonalDays(year);
    return table;
}

const YearTable& yearTable(int year) {
    static std::mutex guard;
    // Tables are never erased and are made while the lock is held, so each year is built once and
    // the returned reference stays valid.
    static std::map<int, std::unique_ptr<const YearTable>> made;
    const std::lock_guard lock(guard);
    std::unique_ptr<const YearTable>& table = made[year];
    if (!table)
        table = std::make_unique<const YearTable>(makeYearTable(year));
    return *table;
}

} // namespace almanac
