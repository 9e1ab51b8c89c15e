#pragma once

#include "platform/core/file_writer.h"

#include <QString>

#include <optional>

namespace core {

// The program's own settings beside VELDOR.DEF, which keeps its fixed 36 lines.
inline const QString ProgramSettingsFileName = QStringLiteral("VELDOR.INI");

// The value of a key ("Group/Name"); nothing when the key is absent or the file is missing,
// unreadable or damaged.
std::optional<QString> readProgramSetting(const QString& iniPath, const QString& key);

// "true" in any case: the form written for a choice that is on.
bool isOn(const std::optional<QString>& value);

// Records a choice as true or false, keeping whatever else the file holds; the file is replaced
// atomically.
platform::WriteResult writeProgramSetting(const QString& iniPath, const QString& key, bool on);

} // namespace core
