#include "almanac/ephemeris.h"

#include <erfa.h>
#include <erfam.h>

#include <cmath>

namespace almanac {

namespace {

constexpr double synodicMonth = 29.530588853;
constexpr double firstNewMoon2000 = 2451550.09766; // 6 January 2000, 18:14 TT
constexpr double sunMeanRate = 360.0 / 365.2422;   // degrees a day
constexpr double settled = 1e-6;                   // days: under a tenth of a second

// An angle in degrees brought into (-180, 180].
double signedDegrees(double degrees) {
    degrees = std::fmod(degrees, 360.0);
    if (degrees > 180)
        degrees -= 360;
    if (degrees <= -180)
        degrees += 360;
    return degrees;
}

// The ecliptic longitude of date of a geocentric direction given in the ICRS, in degrees,
// nutation left out: it shifts the Sun and the Moon alike.
double longitudeOfMeanEquinox(TtJd tt, double direction[3]) {
    double rotation[3][3];
    eraEcm06(ERFA_DJ00, tt - ERFA_DJ00, rotation);
    double ecliptic[3];
    eraRxp(rotation, direction, ecliptic);
    double longitude = 0, latitude = 0;
    eraC2s(ecliptic, &longitude, &latitude);
    return longitude * ERFA_DR2D;
}

// The Sun's apparent longitude from the mean equinox of date: aberration in, nutation out.
double sunLongitudeOfMeanEquinox(TtJd tt) {
    double heliocentric[2][3], barycentric[2][3];
    eraEpv00(ERFA_DJ00, tt - ERFA_DJ00, heliocentric, barycentric);
    double toSun[3], distance = 0, unit[3];
    eraSxp(-1.0, heliocentric[0], toSun);
    eraPn(toSun, &distance, unit);
    // The Earth's velocity in units of the speed of light bends the apparent direction.
    double velocity[3];
    eraSxp(ERFA_AULT / ERFA_DAYSEC, barycentric[1], velocity);
    double apparent[3];
    eraAb(unit, velocity, distance, std::sqrt(1 - eraPdp(velocity, velocity)), apparent);
    return longitudeOfMeanEquinox(tt, apparent);
}

double moonLongitudeOfMeanEquinox(TtJd tt) {
    double moon[2][3];
    eraMoon98(ERFA_DJ00, tt - ERFA_DJ00, moon);
    return longitudeOfMeanEquinox(tt, moon[0]);
}

double nutationInLongitude(TtJd tt) {
    double longitude = 0, obliquity = 0;
    eraNut00b(ERFA_DJ00, tt - ERFA_DJ00, &longitude, &obliquity);
    return longitude * ERFA_DR2D;
}

// The root of a function of time that is smooth and monotonic near it, by secant steps from two
// first guesses.
template <class Function> TtJd secantRoot(Function f, TtJd a, TtJd b) {
    double fa = f(a);
    double fb = f(b);
    for (int round = 0; round < 30 && std::abs(b - a) >= settled && fb != fa; ++round) {
        const TtJd next = b - fb * (b - a) / (fb - fa);
        a = b;
        fa = fb;
        b = next;
        fb = f(b);
    }
    return b;
}

} // namespace

double sunLongitude(TtJd tt) {
    const double degrees =
        std::fmod(sunLongitudeOfMeanEquinox(tt) + nutationInLongitude(tt), 360.0);
    return degrees < 0 ? degrees + 360 : degrees;
}

double moonSunElongation(TtJd tt) {
    return signedDegrees(moonLongitudeOfMeanEquinox(tt) - sunLongitudeOfMeanEquinox(tt));
}

TtJd sunAtLongitude(double degrees, TtJd near) {
    // The Sun's speed stays within 4 % of its mean, so Newton's steps with the mean rate
    // converge in a few rounds.
    TtJd tt = near;
    for (int round = 0; round < 20; ++round) {
        const double step = signedDegrees(degrees - sunLongitude(tt)) / sunMeanRate;
        tt += step;
        if (std::abs(step) < settled)
            break;
    }
    return tt;
}

TtJd newMoon(int k) {
    // The true new moon lies within 15 hours of the mean one.
    const TtJd mean = firstNewMoon2000 + synodicMonth * k;
    return secantRoot(moonSunElongation, mean, mean + 0.5);
}

int meanLunation(TtJd tt) {
    return int(std::floor((tt - firstNewMoon2000) / synodicMonth));
}

} // namespace almanac
