#pragma once

#include "designer/core/page.h"

#include <QRect>
#include <QSizeF>
#include <QString>

#include <chrono>
#include <functional>
#include <vector>

namespace designer {

// What a desk calendar prints small under a day number: the day's 六曜, and the solar term
// that falls on it.
struct DayNote {
    int cell = 0; // 1..42
    QString rokuyo;
    QString term; // empty on most days
};

// The notes of the days of a month, in day order; none in a year the almanac does not know.
std::vector<DayNote> monthNotes(std::chrono::year_month month);

// How an output shows the page's day numbers, in its own pixels.
struct NumberRows {
    double sx = 0;           // pixels per frame twip across
    double sy = 0;           // and down
    TextFont font;           // the day numbers' font there
    double numberHeight = 0; // what a number takes down from the top of its cell
};

// The box a caption takes in a font on an output, in its pixels.
using PixelMeasure = std::function<QSizeF(const QString& caption, const TextFont& font)>;

// A note as an output draws it: the caption's box, in its pixels, and its font.
struct PlacedNote {
    int cell = 0;
    QString caption;
    TextFont font;
    QRect box;
};

// Places each note under its day number and left-aligned with it, in the numbers' face at
// half their height (more where they are small, never more than they), and always within the
// cell: below the number, above the next row, left of the next column. The 六曜 and the solar
// term stand side by side where both fit, else the term alone. Where not even a small note fits
// under the numbers, as under very large ones, none is placed.
std::vector<PlacedNote> placeNotes(const Page& page, const std::vector<DayNote>& notes,
                                   const NumberRows& rows, const PixelMeasure& measure);

} // namespace designer
