#pragma once

#include "core/calendar_choices.h"

#include <QString>

#include <array>

namespace core {

// The month the calendar shows, today's date, and what the user chose every view to show.
struct ShownMonth {
    qint16 ViewYear = 0;
    qint16 ViewMonth = 0;
    qint16 FirstWeekday = 0;
    qint16 DaysInMonth = 0;
    qint16 TodayYear = 0;
    qint16 TodayMonth = 0;
    qint16 TodayDay = 0;
    std::array<QString, 8> WeekdayNames; // 1..7, Sunday first
    // The holiday rules and the almanac as every view shows them, from VELDOR.INI.
    CalendarChoices Choices;
};

} // namespace core
