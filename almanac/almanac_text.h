#pragma once

#include "almanac/almanac.h"

#include <QString>

namespace almanac {

// "旧暦 11月4日", "旧暦 閏11月1日".
QString lunarDateText(const LunarDate& date);

// A day's line in a list: its 六曜, then the solar term and the seasonal days that fall on it,
// one space apart ("大安", "友引 冬至", "先負 土用入り 土用の丑の日").
QString shortText(const Day& day);

// A day's tooltip, a line each: the holiday's name where there is one, the lunisolar date, the
// 六曜, the solar term with its moment in JST ("節気 冬至 9:50") and the seasonal days.
QString tooltipText(const Day& day, const QString& holiday = {});

} // namespace almanac
