#pragma once

#include "core/holidays.h"
#include "platform/core/file_writer.h"

#include <QString>

namespace core {

// The program's own settings beside VELDOR.DEF, which keeps its fixed 36 lines.
inline const QString ProgramSettingsFileName = QStringLiteral("VELDOR.INI");

// The rules the calendar colours and names holidays by, kept as Holidays/CurrentLaw. A
// missing, unreadable or damaged file, or any value but true or false, means the fixed table.
HolidayRules readHolidayRules(const QString& iniPath);

// Records the rules, keeping whatever else the file holds; the file is replaced atomically.
platform::WriteResult writeHolidayRules(const QString& iniPath, HolidayRules rules);

} // namespace core
