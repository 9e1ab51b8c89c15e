#include "platform/font_choice.h"

#include "platform/numbers.h"

#include <algorithm>
#include <limits>

namespace platform {

qint16 FontChoice::wholeSize() const {
    constexpr double Largest = std::numeric_limits<qint16>::max();
    return static_cast<qint16>(std::clamp(roundHalfEven(size), 0.0, Largest));
}

QFont FontChoice::applyTo(QFont base) const {
    if (!name.isEmpty())
        base.setFamily(name);
    // A font has a positive size; a size of 0 or less leaves the base font's.
    if (size > 0)
        base.setPointSizeF(size);
    base.setBold(bold);
    base.setItalic(italic);
    base.setStrikeOut(strikethrough);
    base.setUnderline(underline);
    return base;
}

FontChoice FontChoice::fromQFont(const QFont& font, VbColor color) {
    return {font.family(),    font.pointSizeF(), font.bold(), font.italic(),
            font.strikeOut(), font.underline(),  color};
}

} // namespace platform
