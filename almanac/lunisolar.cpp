/*
 * Builds the lunisolar months of one solstice-to-solstice span: monthsBetweenSolstices collects
 * the JST days of successive new moons and of the principal terms, and numberMonths gives each
 * month its year, number and leap flag. New moons are cached per lunation behind a mutex, so
 * neighbouring spans reuse the months they share.
 */
#include "almanac/lunisolar.h"

#include "almanac/ephemeris.h"
#include "almanac/solar_terms.h"

#include <algorithm>
#include <map>
#include <mutex>

namespace almanac {

using std::chrono::days;
using std::chrono::local_days;

namespace {

// Each new moon is worked out once: neighbouring spans and years share their first and last.
JstSeconds newMoonJst(int lunation) {
    static std::mutex guard;
    static std::map<int, JstSeconds> known;
    const std::lock_guard lock(guard);
    const auto [at, added] = known.try_emplace(lunation);
    // The moment is worked out while the lock is held, so no caller can read an entry before it is
    // filled in.
    if (added)
        at->second = toJst(toCivil(newMoon(lunation)));
    return at->second;
}

local_days dayOf(JstSeconds moment) {
    return std::chrono::floor<days>(moment);
}

// The lunation whose new moon is the last to fall on or before the JST day.
int lunationOfDay(local_days day) {
    // Starts from the mean lunation at the end of the JST day, then steps back or forward until
    // this new moon's day is on or before the day and the next one's is after it.
    int k = meanLunation(toTt(fromJst(JstSeconds(day + days(1)))));
    while (dayOf(newMoonJst(k)) > day)
        --k;
    while (dayOf(newMoonJst(k + 1)) <= day)
        ++k;
    return k;
}

} // namespace

std::vector<LunarMonth> numberMonths(int year, const std::vector<local_days>& starts,
                                     const std::vector<local_days>& principalTerms) {
    // The last start only bounds the month before it, so there is one month fewer than starts.
    const int count = int(starts.size()) - 1;
    std::vector<LunarMonth> months;
    bool leapTaken = false;
    for (int i = 0; i < count; ++i) {
        LunarMonth month{starts[i], {}, year - 1, 11, false};
        if (i > 0) {
            const LunarMonth& before = months.back();
            const bool hasTerm =
                std::any_of(principalTerms.begin(), principalTerms.end(), [&](local_days term) {
                    return term >= starts[i] && term < starts[i + 1];
                });
            month.year = before.year;
            // Only the first month with no principal term becomes leap, and only in a 13-month
            // span; the first month, which holds the solstice, is never tested.
            if (count == 13 && !leapTaken && !hasTerm) {
                month.number = before.number;
                month.leap = leapTaken = true;
            } else {
                // 12 wraps to 1, which begins the lunisolar year `year`; 11 becomes 12.
                month.number = before.number % 12 + 1;
                if (month.number == 1)
                    month.year = year;
            }
        }
        months.push_back(month);
    }
    return months;
}

std::vector<LunarMonth> monthsBetweenSolstices(int year) {
    const local_days solstice = dayOf(solarTermJst(SolarTerm::WinterSolstice, year - 1));
    const local_days nextSolstice = dayOf(solarTermJst(SolarTerm::WinterSolstice, year));
    std::vector<JstSeconds> moons;
    for (int k = lunationOfDay(solstice);; ++k) {
        moons.push_back(newMoonJst(k));
        if (dayOf(moons.back()) > nextSolstice)
            break;
    }
    moons.pop_back(); // the month after the one holding the next solstice
    std::vector<local_days> starts;
    for (JstSeconds moon : moons)
        starts.push_back(dayOf(moon));
    std::vector<local_days> principalTerms;
    for (SolarTerm term : principalTermsAfterWinterSolstice)
        principalTerms.push_back(dayOf(solarTermJst(term, year)));
    std::vector<LunarMonth> months = numberMonths(year, starts, principalTerms);
    for (std::size_t i = 0; i < months.size(); ++i)
        months[i].newMoon = moons[i];
    return months;
}

} // namespace almanac
