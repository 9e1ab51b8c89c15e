/*
 * Places a year's 雑節 by day offsets from solar terms, by the days the Sun reaches given longitudes
 * and by the sexagenary day cycle, then sorts them by day. A day's stem and branch come from its
 * count of days since 1970; they pick the 社日 and each 土用's 丑 days.
 */
#include "almanac/seasonal_days.h"

#include "almanac/solar_terms.h"

#include <algorithm>
#include <array>

namespace almanac {

using std::chrono::days;
using std::chrono::local_days;

namespace {

constexpr int stemWu = 4;   // 戊
constexpr int branchOx = 1; // 丑

local_days dayOf(JstSeconds moment) {
    return std::chrono::floor<days>(moment);
}

// Days since 1 January 1970, which was a 辛巳 day.
long long sinceEpoch(local_days day) {
    return day.time_since_epoch().count();
}

int floorMod(long long value, int modulus) {
    // % keeps the sign of a count before 1970; adding the modulus brings it into 0..modulus-1, so
    // -1 gives 9 for 10.
    const int rest = int(value % modulus);
    return rest < 0 ? rest + modulus : rest;
}

// The 戊 day nearest the equinox's moment: when the equinox falls on a 癸 day, midway between
// two 戊 days, the moment decides (the morning goes to the earlier one).
local_days shanichi(JstSeconds equinox) {
    const local_days day = dayOf(equinox);
    // Steps back to the latest 戊 day on or before the equinox day; the next 戊 day is ten days on.
    const local_days before = day - days(floorMod(dayStem(day) - stemWu, 10));
    const local_days after = before + days(10);
    const auto noonBefore = before + std::chrono::hours(12);
    const auto noonAfter = after + std::chrono::hours(12);
    // With the equinox on a 癸 day at 8:00 the distances are 4 d 20 h and 5 d 4 h, so the earlier 戊
    // day wins; a tie at noon also goes to it.
    return equinox - noonBefore <= noonAfter - equinox ? before : after;
}

} // namespace

int dayStem(local_days day) {
    // Day 0, 1 January 1970, gives stem 7 (辛) and branch 5 (巳).
    return floorMod(sinceEpoch(day) + 7, 10);
}

int dayBranch(local_days day) {
    return floorMod(sinceEpoch(day) + 5, 12);
}

std::vector<std::pair<local_days, SeasonalDay>> seasonalDays(int year) {
    auto term = [year](SolarTerm t) { return solarTermJst(t, year); };
    auto at = [year](int degrees) { return dayOf(sunLongitudeJst(degrees, year)); };
    std::vector<std::pair<local_days, SeasonalDay>> found;
    const local_days spring = dayOf(term(SolarTerm::StartOfSpring));
    // With 立春 counted as the first day, the 88th, 210th and 220th days lie 87, 209 and 219 days
    // after it.
    found.emplace_back(spring - days(1), SeasonalDay::Setsubun);
    found.emplace_back(spring + days(87), SeasonalDay::EightyEighthNight);
    found.emplace_back(spring + days(209), SeasonalDay::TwoHundredTenth);
    found.emplace_back(spring + days(219), SeasonalDay::TwoHundredTwentieth);
    for (SolarTerm equinox : {SolarTerm::VernalEquinox, SolarTerm::AutumnalEquinox}) {
        const JstSeconds moment = term(equinox);
        found.emplace_back(dayOf(moment) - days(3), SeasonalDay::HiganStart);
        found.emplace_back(dayOf(moment) + days(3), SeasonalDay::HiganEnd);
        found.emplace_back(shanichi(moment), SeasonalDay::Shanichi);
    }
    found.emplace_back(at(80), SeasonalDay::RainySeason);
    found.emplace_back(at(100), SeasonalDay::Hangesho);
    // Each 土用 runs from its start to the day before the next season's first term.
    const std::array<std::pair<int, SolarTerm>, 4> doyo{{
        {297, SolarTerm::StartOfSpring},
        {27, SolarTerm::StartOfSummer},
        {117, SolarTerm::StartOfAutumn},
        {207, SolarTerm::StartOfWinter},
    }};
    for (const auto& [degrees, next] : doyo) {
        const local_days start = at(degrees);
        const local_days end = dayOf(term(next));
        found.emplace_back(start, SeasonalDay::DoyoStart);
        // The start day counts when it is an 丑 day; the day of the next 立 does not.
        for (local_days day = start; day < end; day += days(1)) {
            if (dayBranch(day) == branchOx)
                found.emplace_back(day, SeasonalDay::DoyoOx);
        }
    }
    // A stable sort keeps the insertion order within one day, so 土用入り comes before a 土用の丑の日 on the
    // same day.
    std::stable_sort(found.begin(), found.end(),
                     [](const auto& a, const auto& b) { return a.first < b.first; });
    return found;
}

} // namespace almanac
