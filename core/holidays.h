#pragma once

#include <QString>

#include <array>

namespace core {

// Which days are public holidays: the fixed table of about 2000 applied to every year, or the
// National Holidays Act as it stood on each date since 20 July 1948.
enum class HolidayRules { Rules2000, CurrentLaw };

// The day of the vernal (March) or autumnal (September) equinox for a year under the fixed
// table's formula; may be no day of the month for years far from the present.
int vernalEquinoxDay(int year);
int autumnalEquinoxDay(int year);

// The equinox days as the law computes them, with the constants of the range the year lies in
// (1900-1979, 1980-2099, 2100-2150; the nearest range outside them).
int lawVernalEquinoxDay(int year);
int lawAutumnalEquinoxDay(int year);

// 1 when the date is in the fixed holiday table for its year, -1 otherwise (months outside
// 1..12 included). The second Mondays of January and October from 2000 are not reported here.
qint16 Holiday(int year, int month, int day);

// The holidays of one month: which days are red for a holiday (Sundays are the views' own
// business) and the diary-form name of each named day. Days outside the month are empty.
struct MonthHolidays {
    qint16 daysInMonth = 0;
    qint16 firstWeekday = 0;
    std::array<bool, 32> red{};              // index 1..daysInMonth
    std::array<const char16_t*, 32> names{}; // nullptr where the day has no name
    // Under the fixed table, the second Monday of January or October from 2000 (0 elsewhere):
    // the designer keeps it red whatever its custom colours say.
    qint16 secondMonday = 0;
};

MonthHolidays monthHolidays(HolidayRules rules, qint16 year, qint16 month);

// The holiday name of a day: diary form "成人の日", schedule-list form "(成人の日)"; empty
// on other days and for months outside 1..12.
QString holidayNameDiary(HolidayRules rules, int year, int month, int day);
QString holidayNameSchedule(HolidayRules rules, int year, int month, int day);

} // namespace core
