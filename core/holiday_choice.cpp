#include "core/holiday_choice.h"

namespace core {

namespace {

const QString CurrentLawKey = QStringLiteral("Holidays/CurrentLaw");

} // namespace

HolidayRules readHolidayRules(const QString& iniPath) {
    return isOn(readProgramSetting(iniPath, CurrentLawKey)) ? HolidayRules::CurrentLaw
                                                            : HolidayRules::Rules2000;
}

platform::WriteResult writeHolidayRules(const QString& iniPath, HolidayRules rules) {
    return writeProgramSetting(iniPath, CurrentLawKey, rules == HolidayRules::CurrentLaw);
}

} // namespace core
