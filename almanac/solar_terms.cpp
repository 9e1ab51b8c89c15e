#include "almanac/solar_terms.h"

#include "almanac/ephemeris.h"

#include <cmath>
#include <map>
#include <mutex>
#include <utility>

namespace almanac {

namespace {

constexpr double meanDailyMotion = 0.98564736;

// The Sun's mean longitude at a Julian date, close enough to start the search for a longitude.
double meanLongitude(double jd) {
    return 280.46646 + meanDailyMotion * (jd - 2451545.0);
}

double newYearJd(int year) {
    using namespace std::chrono;
    return 2440587.5 +
           double(sys_days(std::chrono::year(year) / January / 1).time_since_epoch().count());
}

JstSeconds solveSunLongitude(int degrees, int year) {
    const double newYear = newYearJd(year);
    double ahead = std::fmod(degrees - meanLongitude(newYear), 360.0);
    if (ahead < 0)
        ahead += 360;
    return toJst(toCivil(sunAtLongitude(degrees, newYear + ahead / meanDailyMotion)));
}

} // namespace

// Each moment is worked out once: the spans between solstices, the years and the seasonal days
// ask for the same terms.
JstSeconds sunLongitudeJst(int degrees, int year) {
    static std::mutex guard;
    static std::map<std::pair<int, int>, JstSeconds> known;
    const std::lock_guard lock(guard);
    const auto [at, added] = known.try_emplace({year, degrees});
    if (added)
        at->second = solveSunLongitude(degrees, year);
    return at->second;
}

JstSeconds solarTermJst(SolarTerm term, int year) {
    return sunLongitudeJst(15 * int(term), year);
}

} // namespace almanac
