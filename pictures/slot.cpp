#include "pictures/slot.h"

#include "platform/clock.h"

namespace pictures {
namespace {

constexpr qint16 Spring = 13;
constexpr qint16 Summer = 14;
constexpr qint16 Autumn = 15;
constexpr qint16 Winter = 16;
constexpr qint16 Morning = 17;
constexpr qint16 Noon = 18;
constexpr qint16 Evening = 19;
constexpr qint16 Night = 20;
constexpr qint16 Fixed = 21;

qint16 seasonSlot(qint16 month) {
    if (month < 1 || month > 12)
        return 0;
    if (month >= 3 && month <= 5)
        return Spring;
    if (month >= 6 && month <= 8)
        return Summer;
    if (month >= 9 && month <= 11)
        return Autumn;
    return Winter;
}

qint16 hourSlot(int hour) {
    if (hour >= 6 && hour <= 8)
        return Morning;
    if (hour >= 9 && hour <= 16)
        return Noon;
    if (hour >= 17 && hour <= 18)
        return Evening;
    return Night;
}

} // namespace

qint16 SelectPictureSlot(qint16 mode, qint16 viewMonth, const platform::Clock& clock) {
    switch (mode) {
    case 1:
        return viewMonth >= 1 && viewMonth <= 12 ? viewMonth : 0;
    case 2:
        return seasonSlot(viewMonth);
    case 3:
        return hourSlot(clock.now().time().hour());
    case 4:
    case 5:
        return Fixed;
    default:
        return 0;
    }
}

} // namespace pictures
