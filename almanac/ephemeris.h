#pragma once

#include "almanac/time_scale.h"

namespace almanac {

// The Sun's apparent geocentric ecliptic longitude, in degrees [0, 360), referred to the true
// equinox of date.
double sunLongitude(TtJd tt);

// The Moon's apparent longitude less the Sun's, in degrees (-180, 180]: 0 at new moon.
double moonSunElongation(TtJd tt);

// The moment the Sun's apparent longitude is `degrees`, the one nearest `near`.
TtJd sunAtLongitude(double degrees, TtJd near);

// The new moon of lunation `k`, counted from the one of 6 January 2000 (k = 0).
TtJd newMoon(int k);

// The lunation whose mean new moon is the last at or before `tt`; the true one may be a
// lunation off near its new moon.
int meanLunation(TtJd tt);

} // namespace almanac
