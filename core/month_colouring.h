#pragma once

#include <QtGlobal>

#include <array>

namespace core {

// How a day of a month view is coloured; each view maps these to its own colours.
enum class DayColour { Plain, Saturday, Red };

// The colouring of one month for every month view: Sundays and holidays red, Saturdays in
// the Saturday colour (a Saturday holiday ends red), then the substitute day after a Sunday
// holiday (never for 1 January), 4 May between the May holidays, and from 2000 the second
// Mondays of January and October.
struct MonthColouring {
    qint16 daysInMonth = 0;
    qint16 firstWeekday = 0;
    std::array<DayColour, 32> days{}; // index 1..daysInMonth
    // The day the second-Monday rule made red, 0 where it does not apply; the designer keeps
    // it red whatever its custom colours say.
    qint16 secondMonday = 0;
};

MonthColouring colourMonth(qint16 year, qint16 month);

} // namespace core
