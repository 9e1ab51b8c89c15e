#pragma once

#include "platform/core/textfile.h"

#include <QString>

namespace designer {

// Whether the designer's page carries the almanac while the calendar shows it, kept in
// VELDOR.INI as Almanac/Page: off unless the file says true.
bool readPageAlmanac(const QString& iniPath);

// Records the choice, keeping whatever else the file holds.
platform::WriteResult writePageAlmanac(const QString& iniPath, bool onPage);

} // namespace designer
