#pragma once

#include <QString>

namespace core {

// The day of the vernal (March) or autumnal (September) equinox for a year; may be no day of
// the month for years far from the present.
int vernalEquinoxDay(int year);
int autumnalEquinoxDay(int year);

// 1 when the date is in the holiday table for its year, -1 otherwise (months outside 1..12
// included). The second Mondays of January and October from 2000 are not reported here.
qint16 Holiday(int year, int month, int day);

// The holiday name of day d of a month whose day 1 falls on firstWeekday (1 = Sunday):
// diary form "成人の日", schedule-list form "(成人の日)"; empty on other days.
QString holidayNameDiary(int year, int month, int firstWeekday, int day);
QString holidayNameSchedule(int year, int month, int firstWeekday, int day);

} // namespace core
