#pragma once

#include "almanac/almanac.h"

// The almanac's engine is a module of its own (libveldor_almanac.so), loaded the first time the
// program asks for a day's almanac: linked into the program, the ephemeris libraries under it
// would be loaded by every start, the almanac shown or not.
namespace almanac {

using DayOfFunction = std::optional<Day> (*)(std::chrono::year_month_day);

// The module's entry point, a function without arguments that gives the engine's dayOf; the
// number changes with the signature above.
inline constexpr char DayOfEntry[] = "veldor_almanac_day_of_1";

} // namespace almanac
