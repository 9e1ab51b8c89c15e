#pragma once

#include "almanac/almanac.h"

#include <QString>

#include <chrono>
#include <optional>

namespace almanac {

// The day's almanac from the engine's module, which is loaded the first time a day is asked
// for; nothing for days the almanac does not cover, and nothing when the module cannot be
// loaded.
std::optional<Day> moduleDayOf(std::chrono::year_month_day date);

// Why the engine's module cannot be loaded, as a message for the user; empty when it can.
QString moduleFailure();

} // namespace almanac
