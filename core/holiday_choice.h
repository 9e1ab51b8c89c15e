#pragma once

#include "core/holidays.h"
#include "platform/core/file_writer.h"

#include "core/program_settings.h"
#include <QString>

namespace core {

// The rules the calendar colours and names holidays by, kept in VELDOR.INI as
// Holidays/CurrentLaw. A missing, unreadable or damaged file, or any value but true or false,
// means the fixed table.
HolidayRules readHolidayRules(const QString& iniPath);

// Records the rules, keeping whatever else the file holds; the file is replaced atomically.
platform::WriteResult writeHolidayRules(const QString& iniPath, HolidayRules rules);

} // namespace core
