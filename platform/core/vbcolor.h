#pragma once

#include <QtGlobal>

namespace platform {

// A colour as the program stores it: &H00BBGGRR& (blue, green and red bytes). Values with the
// top bit set name system colours: &H80000005& the window colour, &H80000008& the window text.
// platform/vbcolor_qt.h turns it into the colour a widget paints with.
class VbColor {
public:
    constexpr VbColor() = default;
    constexpr explicit VbColor(quint32 value) : value_(value) {}

    constexpr quint32 value() const { return value_; }

    friend constexpr bool operator==(VbColor, VbColor) = default;

private:
    quint32 value_ = 0;
};

namespace colors {
inline constexpr VbColor Black{0x000000};
inline constexpr VbColor Red{0x0000FF};
inline constexpr VbColor Blue{0xFF0000};
inline constexpr VbColor Cyan{0xFFFF00};
inline constexpr VbColor Yellow{0x00FFFF};
inline constexpr VbColor Navy{0x800000};
inline constexpr VbColor Grey{0xC0C0C0};
inline constexpr VbColor White{0xFFFFFF};
inline constexpr VbColor DarkGreen{0x008000};
inline constexpr VbColor WindowBackground{0x80000005};
inline constexpr VbColor WindowText{0x80000008};
} // namespace colors

} // namespace platform
