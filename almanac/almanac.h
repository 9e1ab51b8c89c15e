#pragma once

#include "almanac/lunisolar.h"
#include "almanac/seasonal_days.h"
#include "almanac/solar_terms.h"

#include <chrono>
#include <optional>
#include <vector>

namespace almanac {

// The years the almanac answers for.
inline constexpr int firstYear = 1900;
inline constexpr int lastYear = 2100;

// The six-day cycle (六曜), numbered as (lunisolar month + day) mod 6.
enum class Rokuyo { Taian, Shakku, Sensho, Tomobiki, Senbu, Butsumetsu };
const char16_t* rokuyoName(Rokuyo rokuyo);

// The lunisolar date (旧暦).
struct LunarDate {
    int year = 0;
    int month = 0;
    int day = 0;
    bool leap = false;
};

struct TermOfDay {
    SolarTerm term;
    JstSeconds moment;
};

// What the almanac says of one day.
struct Day {
    LunarDate lunar;
    Rokuyo rokuyo = Rokuyo::Taian;
    std::optional<TermOfDay> term;     // the solar term that falls on the day, if any
    std::vector<SeasonalDay> seasonal; // the seasonal days it is, in a fixed order
};

// The day's almanac; nothing for dates outside firstYear .. lastYear or not in the calendar.
std::optional<Day> dayOf(std::chrono::year_month_day date);

} // namespace almanac
