/*
 * Reads and writes the designer page's almanac choice under a single key of the program settings
 * file, through the shared core helpers.
 */
#include "designer/core/page_almanac_choice.h"

#include "core/program_settings.h"

namespace designer {

namespace {

const QString PageKey = QStringLiteral("Almanac/Page");

} // namespace

bool readPageAlmanac(const QString& iniPath) {
    return core::isOn(core::readProgramSetting(iniPath, PageKey));
}

platform::WriteResult writePageAlmanac(const QString& iniPath, bool onPage) {
    return core::writeProgramSetting(iniPath, PageKey, onPage);
}

} // namespace designer
