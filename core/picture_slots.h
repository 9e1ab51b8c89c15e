#pragma once

namespace core {

// The picture slots 1..21: one per month, then the four seasons, the four times of day and
// the fixed picture.
inline constexpr int PictureSlotCount = 21;
inline constexpr int MonthSlotCount = 12;

inline constexpr int SpringSlot = 13;
inline constexpr int SummerSlot = 14;
inline constexpr int AutumnSlot = 15;
inline constexpr int WinterSlot = 16;
inline constexpr int MorningSlot = 17;
inline constexpr int NoonSlot = 18;
inline constexpr int EveningSlot = 19;
inline constexpr int NightSlot = 20;
inline constexpr int FixedSlot = 21;

constexpr bool isPictureSlot(int slot) {
    return slot >= 1 && slot <= PictureSlotCount;
}
constexpr bool isMonthSlot(int slot) {
    return slot >= 1 && slot <= MonthSlotCount;
}

} // namespace core
