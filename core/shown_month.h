#pragma once

#include "core/holidays.h"

#include <QString>

#include <array>

namespace core {

// The month the calendar shows, today's date and the holiday rules every view colours by.
struct ShownMonth {
    qint16 ViewYear = 0;
    qint16 ViewMonth = 0;
    qint16 FirstWeekday = 0;
    qint16 DaysInMonth = 0;
    qint16 TodayYear = 0;
    qint16 TodayMonth = 0;
    qint16 TodayDay = 0;
    std::array<QString, 8> WeekdayNames; // 1..7, Sunday first
    // The rules every view colours and names holidays by, from VELDOR.INI.
    HolidayRules Holidays = HolidayRules::Rules2000;
};

} // namespace core
