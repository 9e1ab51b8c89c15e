#pragma once

#include "core/holidays.h"
#include "platform/core/vbcolor.h"

#include <QtGlobal>

#include <array>

namespace core {

// How a day of a month view is coloured; each view maps these to its own colours.
enum class DayColour { Plain, Saturday, Red };

// The colours one view gives the three kinds of day.
struct DayPalette {
    platform::VbColor plain;
    platform::VbColor saturday;
    platform::VbColor red;

    constexpr platform::VbColor operator[](DayColour day) const {
        return day == DayColour::Red ? red : day == DayColour::Saturday ? saturday : plain;
    }
};

// The colouring of one month for every month view: Saturdays in the Saturday colour, Sundays
// and every day the holiday rules make red in red (a Saturday holiday ends red).
struct MonthColouring {
    qint16 daysInMonth = 0;
    qint16 firstWeekday = 0;
    std::array<DayColour, 32> days{}; // index 1..daysInMonth
    // The day the second-Monday rule of the fixed table made red, 0 where it does not apply;
    // the designer keeps it red whatever its custom colours say.
    qint16 secondMonday = 0;
};

MonthColouring colourMonth(qint16 year, qint16 month, HolidayRules rules);

} // namespace core
