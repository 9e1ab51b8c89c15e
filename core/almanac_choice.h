#pragma once

#include "core/program_settings.h"

namespace core {

// Whether the month views show each day's almanac, kept in VELDOR.INI as Almanac/Show. Off
// unless the file says true: a file without the group, or none at all, means off.
bool readAlmanacShown(const QString& iniPath);

// Records the choice. Off where the file holds no choice yet writes nothing, so that a user
// who never turns the almanac on keeps the file as it was.
platform::WriteResult writeAlmanacShown(const QString& iniPath, bool shown);

} // namespace core
