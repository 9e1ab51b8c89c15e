#pragma once

#include "core/veldor1.h"

#include <QString>
#include <QStringList>

namespace views {

// The schedule list's line for a day of the shown month: the day right-aligned in three
// characters, the weekday, the diary text on one line and the holiday name, e.g.
// "  1 ｜ 木 ｜ (元旦)"; while the almanac is shown, then its 六曜 and the solar term or
// seasonal days of the day, e.g. "  7 ｜ 月 ｜  ｜ 先勝 大雪".
QString scheduleLine(const core::Veldor1& state, int day);
// The lines of days 1..DaysInMonth.
QStringList scheduleLines(const core::Veldor1& state);

} // namespace views
