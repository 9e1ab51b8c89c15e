#pragma once

#include "almanac/time_scale.h"

#include <chrono>
#include <vector>

namespace almanac {

// A month of the lunisolar calendar: it begins on the JST day of its new moon.
struct LunarMonth {
    std::chrono::local_days start;
    JstSeconds newMoon;
    int year = 0;   // the lunisolar year, which begins with month 1
    int number = 0; // 1..12
    bool leap = false;
};

// Numbers the months of the span that begins with the month holding the winter solstice of
// `year - 1`. `starts` holds that month's first day, each later month's, and last the first day
// of the month holding the next winter solstice; `principalTerms` the days of the eleven
// principal terms between the two solstices (大寒 .. 小雪). The first month is the 11th; in a
// span of 13 months the first month without a principal term is the leap month, numbered as the
// month before it; a span of 12 months has no leap month, even where one month holds two
// principal terms and another none.
std::vector<LunarMonth> numberMonths(int year, const std::vector<std::chrono::local_days>& starts,
                                     const std::vector<std::chrono::local_days>& principalTerms);

// The months from the one holding the winter solstice of `year - 1` to the one before the month
// holding the winter solstice of `year`.
std::vector<LunarMonth> monthsBetweenSolstices(int year);

} // namespace almanac
