/*
 * Maps a picture mode to a picture slot from the shown month, its season or the clock's hour.
 * Modes outside 1..5 give 0.
 */
#include "pictures/slot.h"

#include "core/picture_slots.h"
#include "platform/core/clock.h"

namespace pictures {
namespace {

// Month 0, meaning no month shown yet, or any month outside 1..12 gives 0.
qint16 seasonSlot(qint16 month) {
    if (month < 1 || month > 12)
        return 0;
    if (month >= 3 && month <= 5)
        return core::SpringSlot;
    if (month >= 6 && month <= 8)
        return core::SummerSlot;
    if (month >= 9 && month <= 11)
        return core::AutumnSlot;
    // December, January and February fall through to winter.
    return core::WinterSlot;
}

qint16 hourSlot(int hour) {
    if (hour >= 6 && hour <= 8)
        return core::MorningSlot;
    if (hour >= 9 && hour <= 16)
        return core::NoonSlot;
    if (hour >= 17 && hour <= 18)
        return core::EveningSlot;
    // Hours 19..23 and 0..5 are night.
    return core::NightSlot;
}

} // namespace

qint16 SelectPictureSlot(qint16 mode, qint16 viewMonth, const platform::Clock& clock) {
    switch (mode) {
    case 1:
        // A month that isMonthSlot rejects gives 0.
        return core::isMonthSlot(viewMonth) ? viewMonth : 0;
    case 2:
        return seasonSlot(viewMonth);
    case 3:
        return hourSlot(clock.now().time().hour());
    case 4:
    case 5:
        return core::FixedSlot;
    default:
        return 0;
    }
}

} // namespace pictures
