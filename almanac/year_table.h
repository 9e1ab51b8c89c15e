#pragma once

#include "almanac/lunisolar.h"
#include "almanac/seasonal_days.h"
#include "almanac/solar_terms.h"

#include <array>
#include <utility>
#include <vector>

namespace almanac {

// Everything the almanac knows of one Gregorian year, worked out once.
struct YearTable {
    int year = 0;
    // The lunisolar months that share a day with the year, in order: the first began in the
    // year before, the last runs on into the next.
    std::vector<LunarMonth> months;
    // The 24 solar terms of the year, indexed by SolarTerm.
    std::array<JstSeconds, solarTermCount> terms{};
    std::vector<std::pair<std::chrono::local_days, SeasonalDay>> seasonal;
};

YearTable makeYearTable(int year);

// The table of a year, made on first use and kept for the life of the process.
const YearTable& yearTable(int year);

} // namespace almanac
