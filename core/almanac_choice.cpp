/*
 * Keeps the almanac choice under one settings key; turning it off writes only when the file
 * already holds a value for that key.
 */
#include "core/almanac_choice.h"

namespace core {

namespace {

const QString ShowKey = QStringLiteral("Almanac/Show");

} // namespace

bool readAlmanacShown(const QString& iniPath) {
    return isOn(readProgramSetting(iniPath, ShowKey));
}

platform::WriteResult writeAlmanacShown(const QString& iniPath, bool shown) {
    if (!shown && !readProgramSetting(iniPath, ShowKey))
        return platform::WriteResult::success();
    return writeProgramSetting(iniPath, ShowKey, shown);
}

} // namespace core
