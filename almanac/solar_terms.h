#pragma once

#include "almanac/time_scale.h"

#include <array>

namespace almanac {

// The 24 solar terms (二十四節気), each numbered by the Sun's longitude / 15°. The even ones are
// the principal terms (中気) that name the lunisolar months.
enum class SolarTerm {
    VernalEquinox,      // 春分 0°
    ClearAndBright,     // 清明
    GrainRain,          // 穀雨
    StartOfSummer,      // 立夏
    GrainBuds,          // 小満
    GrainInEar,         // 芒種
    SummerSolstice,     // 夏至
    MinorHeat,          // 小暑
    MajorHeat,          // 大暑
    StartOfAutumn,      // 立秋
    EndOfHeat,          // 処暑
    WhiteDew,           // 白露
    AutumnalEquinox,    // 秋分 180°
    ColdDew,            // 寒露
    FrostDescent,       // 霜降
    StartOfWinter,      // 立冬
    MinorSnow,          // 小雪
    MajorSnow,          // 大雪
    WinterSolstice,     // 冬至 270°
    MinorCold,          // 小寒
    MajorCold,          // 大寒
    StartOfSpring,      // 立春 315°
    RainWater,          // 雨水
    AwakeningOfInsects, // 啓蟄
};
inline constexpr int solarTermCount = 24;

const char16_t* solarTermName(SolarTerm term);

// The principal terms between two winter solstices, in their order.
inline constexpr std::array<SolarTerm, 11> principalTermsAfterWinterSolstice{
    SolarTerm::MajorCold,    SolarTerm::RainWater, SolarTerm::VernalEquinox,
    SolarTerm::GrainRain,    SolarTerm::GrainBuds, SolarTerm::SummerSolstice,
    SolarTerm::MajorHeat,    SolarTerm::EndOfHeat, SolarTerm::AutumnalEquinox,
    SolarTerm::FrostDescent, SolarTerm::MinorSnow};

// The moment in `year` when the Sun's apparent longitude reaches `degrees`; the longitudes from
// 285° (小寒, early January) round to 270° (冬至, late December) each fall once in a year.
JstSeconds sunLongitudeJst(int degrees, int year);
JstSeconds solarTermJst(SolarTerm term, int year);

} // namespace almanac
