#pragma once

#include <QString>

#include <array>

namespace core {

// The page's font elements, each the index of its entries in PageStyle's font arrays: the
// year, the month, and the grid (the weekday headers, the day numbers and the sample box).
enum class FontElement { Year = 1, Month = 2, Grid = 3 };
inline constexpr std::array<FontElement, 3> FontElements = {FontElement::Year, FontElement::Month,
                                                            FontElement::Grid};

// The calendar designer's page style, shared by the designer and its colour and size dialog.
// It lives as long as the program and is never saved.
struct PageStyle {
    std::array<QString, 4> StyleFontName;  // 1..3; empty: the preview's standard face
    std::array<qint16, 4> StyleFontSize{}; // whole points
    std::array<qint16, 4> StyleFontBold{}; // -1 true, 0 false
    std::array<qint16, 4> StyleFontItalic{};
    // -1: built-in colours; 1: the colours the preview's labels hold.
    qint16 CustomColours = -1;
    // -1: the font command sets all three elements; 1: the year and month keep their own.
    qint16 TitleFontsSeparate = -1;
    // 1: the page carries the slot's picture; -1: it carries none.
    qint16 DesignerPictureOn = 0;
    QString DesignerMonthText; // the month as the last layout wrote it
    // Monday..Saturday cells 1..42 in the Sunday colour at the last 表示, in grid order.
    std::array<qint16, 37> HolidayCells{}; // 1..HolidayCellCount
    qint16 HolidayCellCount = 0;
};

} // namespace core
