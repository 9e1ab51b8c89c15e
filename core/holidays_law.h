#pragma once

namespace core {

// The name of a date under the National Holidays Act as it stood on that date: a national
// holiday, "振替休日" or "国民の休日"; nullptr on other days and before 20 July 1948. The date
// must exist.
const char16_t* lawHolidayName(int year, int month, int day);

} // namespace core
