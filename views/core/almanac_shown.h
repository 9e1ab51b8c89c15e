#pragma once

#include "almanac/almanac.h"
#include "core/calendar_choices.h"

#include <QString>

#include <optional>

// What the views show of a day's almanac while the user has chosen to see it.
namespace views {

// The day's almanac; nothing while the almanac is not shown, and for days it does not cover.
std::optional<almanac::Day> shownAlmanac(const core::CalendarChoices& choices, int year, int month,
                                         int day);

// A day's tooltip in the month views: the holiday's name where there is one, then the
// almanac's lines; empty where shownAlmanac gives nothing.
QString dayTipText(const core::CalendarChoices& choices, int year, int month, int day);

// The diary window's caption: "日記", followed by the day's lunisolar date and 六曜 while the
// almanac is shown ("日記　旧暦 10月23日 友引").
QString diaryCaption(const core::CalendarChoices& choices, int year, int month, int day);

} // namespace views
