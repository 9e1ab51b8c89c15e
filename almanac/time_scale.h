#pragma once

#include <chrono>

namespace almanac {

// A moment as a Julian date on the civil clock: UTC since 1972, Universal Time before.
using CivilJd = double;
// A moment as a Julian date in Terrestrial Time, the clock the ephemerides run on.
using TtJd = double;

// Japan Standard Time, the wall clock of every moment the almanac shows.
using JstSeconds = std::chrono::local_time<std::chrono::seconds>;

TtJd toTt(CivilJd civil);
CivilJd toCivil(TtJd tt);

// The moment in JST to the nearest second; its day is the almanac day it falls on.
JstSeconds toJst(CivilJd civil);
CivilJd fromJst(JstSeconds jst);

} // namespace almanac
