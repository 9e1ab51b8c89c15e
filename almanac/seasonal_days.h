#pragma once

#include <chrono>
#include <utility>
#include <vector>

namespace almanac {

// The seasonal days (雑節) counted from the solar terms.
enum class SeasonalDay {
    Setsubun,          // 節分: the day before 立春
    HiganStart,        // 彼岸入り: three days before 春分 or 秋分
    HiganEnd,          // 彼岸明け: three days after
    Shanichi,          // 社日: the 戊 day nearest 春分 or 秋分
    EightyEighthNight, // 八十八夜: the 88th day counting 立春 as the first
    RainySeason,       // 入梅: the Sun at 80°
    Hangesho,          // 半夏生: the Sun at 100°
    DoyoStart,         // 土用入り: the Sun at 27°, 117°, 207° or 297°
    DoyoOx, // 土用の丑の日: an 丑 day of a 土用, up to the day before the next 立
    TwoHundredTenth,     // 二百十日, counting 立春 as the first
    TwoHundredTwentieth, // 二百二十日
};

const char16_t* seasonalDayName(SeasonalDay day);

// The seasonal days of a Gregorian year, in the order of their days.
std::vector<std::pair<std::chrono::local_days, SeasonalDay>> seasonalDays(int year);

// The day's place in the sexagenary cycle: stem 0..9 (甲 .. 癸), branch 0..11 (子 .. 亥).
int dayStem(std::chrono::local_days day);
int dayBranch(std::chrono::local_days day);

} // namespace almanac
