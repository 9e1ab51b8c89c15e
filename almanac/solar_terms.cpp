#include "almanac/solar_terms.h"

#include "almanac/ephemeris.h"

#include <cmath>
#include <map>
#include <mutex>
#include <utility>

namespace almanac {

namespace {

constexpr std::array<const char16_t*, solarTermCount> names{
    u"春分", u"清明", u"穀雨", u"立夏", u"小満", u"芒種", u"夏至", u"小暑",
    u"大暑", u"立秋", u"処暑", u"白露", u"秋分", u"寒露", u"霜降", u"立冬",
    u"小雪", u"大雪", u"冬至", u"小寒", u"大寒", u"立春", u"雨水", u"啓蟄"};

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

const char16_t* solarTermName(SolarTerm term) {
    return names[std::size_t(term)];
}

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
