/*
 * Turns the calendar choices and a date into what the views show of the almanac. shownAlmanac is
 * the single gate: the tooltip and the diary caption both go through it, so while the almanac is
 * hidden the tip is empty and the caption is bare.
 */
#include "views/core/almanac_shown.h"

#include "almanac/almanac_text.h"
#include "almanac/module_days.h"
#include "core/holidays.h"

namespace views {

std::optional<almanac::Day> shownAlmanac(const core::CalendarChoices& choices, int year, int month,
                                         int day) {
    // Month and day are cast to unsigned below, where a negative value would wrap to a huge
    // number, so such values are turned away first.
    if (!choices.almanacShown() || month < 1 || day < 1)
        return std::nullopt;
    return almanac::moduleDayOf(std::chrono::year_month_day{std::chrono::year(year),
                                                            std::chrono::month(unsigned(month)),
                                                            std::chrono::day(unsigned(day))});
}

QString dayTipText(const core::CalendarChoices& choices, int year, int month, int day) {
    const std::optional<almanac::Day> shown = shownAlmanac(choices, year, month, day);
    if (!shown)
        return {};
    return almanac::tooltipText(*shown,
                                core::holidayNameDiary(choices.holidays(), year, month, day));
}

QString diaryCaption(const core::CalendarChoices& choices, int year, int month, int day) {
    const QString caption = QStringLiteral("日記");
    const std::optional<almanac::Day> shown = shownAlmanac(choices, year, month, day);
    if (!shown)
        return caption;
    return caption + QStringLiteral("　") + almanac::lunarDateText(shown->lunar) +
           QLatin1Char(' ') + QString::fromUtf16(almanac::rokuyoName(shown->rokuyo));
}

} // namespace views
