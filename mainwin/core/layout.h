#pragma once

#include "core/calendar.h"

#include <array>

// Design places of the main window, in twips.
namespace mainwin::layout {

inline constexpr int FormLeft = 180;
inline constexpr int FormTop = 504;
inline constexpr int FormWidth = 6804;
inline constexpr int FormHeight = 4176;

inline constexpr int CellSize = 264;
inline constexpr int HeaderTop = 960;
inline constexpr std::array<int, 7> ColumnLefts = {240, 505, 770, 1035, 1300, 1565, 1829};
inline constexpr std::array<int, 6> RowTops = {1225, 1490, 1755, 2020, 2285, 2549};

// The year and month written over the picture in the "最大" layout.
inline constexpr int TitleLeft = 260;
inline constexpr int TitleTop = 560;
inline constexpr int TitleWidth = 1452;
inline constexpr int TitleHeight = 372;

inline constexpr int ImageLeft = 4080;
inline constexpr int ImageTop = 240;
inline constexpr int ImageWidth = 2532;
inline constexpr int ImageHeight = 3732;

// Where "最大" puts the picture's top left corner.
inline constexpr int OverlayImageCorner = 10;

inline constexpr int CheckWidth = 612;
inline constexpr int CheckHeight = 252;

inline constexpr int BarLeft = 3600;

// Column and row of a grid cell 1..42.
constexpr int cellLeft(int cell) {
    return ColumnLefts[size_t(core::columnOfCell(cell))];
}
constexpr int cellTop(int cell) {
    return RowTops[size_t(core::rowOfCell(cell))];
}

} // namespace mainwin::layout
