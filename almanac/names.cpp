#include "almanac/almanac.h"

#include <array>

// The names the almanac's days are shown with, apart from the engine that works the days out:
// the program shows them without loading the engine.
namespace almanac {

namespace {

constexpr std::array<const char16_t*, 6> rokuyoNames{u"大安", u"赤口", u"先勝",
                                                     u"友引", u"先負", u"仏滅"};

constexpr std::array<const char16_t*, solarTermCount> termNames{
    u"春分", u"清明", u"穀雨", u"立夏", u"小満", u"芒種", u"夏至", u"小暑",
    u"大暑", u"立秋", u"処暑", u"白露", u"秋分", u"寒露", u"霜降", u"立冬",
    u"小雪", u"大雪", u"冬至", u"小寒", u"大寒", u"立春", u"雨水", u"啓蟄"};

constexpr std::array<const char16_t*, 11> seasonalNames{
    u"節分",   u"彼岸入り", u"彼岸明け",     u"社日",     u"八十八夜",  u"入梅",
    u"半夏生", u"土用入り", u"土用の丑の日", u"二百十日", u"二百二十日"};

} // namespace

const char16_t* rokuyoName(Rokuyo rokuyo) {
    return rokuyoNames[std::size_t(rokuyo)];
}

const char16_t* solarTermName(SolarTerm term) {
    return termNames[std::size_t(term)];
}

const char16_t* seasonalDayName(SeasonalDay day) {
    return seasonalNames[std::size_t(day)];
}

} // namespace almanac
