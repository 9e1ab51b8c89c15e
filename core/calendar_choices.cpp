/*
 * Each setter stores a differing value and emits changed(); an equal value returns early without
 * emitting.
 */
#include "core/calendar_choices.h"

namespace core {

void CalendarChoices::setHolidays(HolidayRules rules) {
    if (rules == holidays_)
        return;
    holidays_ = rules;
    emit changed();
}

void CalendarChoices::setAlmanacShown(bool shown) {
    if (shown == almanacShown_)
        return;
    almanacShown_ = shown;
    emit changed();
}

} // namespace core
