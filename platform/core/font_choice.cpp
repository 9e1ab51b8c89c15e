/*
 * Turns the chosen point size into whole points, clamped to 0 through 32767 so it fits a qint16.
 */
#include "platform/core/font_choice.h"

#include "platform/core/numbers.h"

#include <algorithm>
#include <limits>

namespace platform {

qint16 FontChoice::wholeSize() const {
    constexpr double Largest = std::numeric_limits<qint16>::max();
    return static_cast<qint16>(std::clamp(roundHalfEven(size), 0.0, Largest));
}

} // namespace platform
