#include "almanac/time_scale.h"

#include <erfa.h>
#include <libnova/dynamical_time.h>

#include <cmath>

namespace almanac {

namespace {

constexpr double secondsPerDay = 86400.0;
constexpr double unixEpochJd = 2440587.5;
constexpr std::chrono::seconds jstOffset{9 * 3600};
// 1960-01-01 0h: the first day for which the leap-second table knows TAI - UTC.
constexpr double firstUtcJd = 2436934.5;
constexpr double ttMinusTai = 32.184;

// TT minus the civil clock, in seconds. From 1960 the clock is UTC, whose offset from TAI the
// library's leap-second table gives (the last known offset is kept for later years: clocks keep
// UTC, whatever the Earth's rotation does). Earlier it is Universal Time, whose offset is the
// observed Delta T.
double ttMinusCivil(CivilJd civil) {
    if (civil < firstUtcJd)
        return ln_get_dynamical_time_diff(civil);
    int year = 0, month = 0, day = 0;
    double fraction = 0;
    eraJd2cal(civil, 0, &year, &month, &day, &fraction);
    double taiMinusUtc = 0;
    eraDat(year, month, day, fraction, &taiMinusUtc);
    return ttMinusTai + taiMinusUtc;
}

} // namespace

TtJd toTt(CivilJd civil) {
    return civil + ttMinusCivil(civil) / secondsPerDay;
}

CivilJd toCivil(TtJd tt) {
    // The offset changes by at most a second at a leap second; one correction settles it.
    const CivilJd guess = tt - ttMinusCivil(tt) / secondsPerDay;
    return tt - ttMinusCivil(guess) / secondsPerDay;
}

JstSeconds toJst(CivilJd civil) {
    const auto utc = std::chrono::seconds(std::llround((civil - unixEpochJd) * secondsPerDay));
    return JstSeconds(utc + jstOffset);
}

CivilJd fromJst(JstSeconds jst) {
    const auto utc = (jst.time_since_epoch() - jstOffset).count();
    return unixEpochJd + double(utc) / secondsPerDay;
}

} // namespace almanac
