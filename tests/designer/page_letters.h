#pragma once

#include "designer/core/page.h"

#include <QStringList>

namespace testing {

// One letter per colour: R red, B blue, K black, W window text, G green, ? anything else.
inline QChar colourLetter(platform::VbColor c) {
    namespace colors = platform::colors;
    if (c == colors::Red)
        return u'R';
    if (c == colors::Blue)
        return u'B';
    if (c == colors::Black)
        return u'K';
    if (c == colors::WindowText)
        return u'W';
    if (c == colors::DarkGreen)
        return u'G';
    return u'?';
}

// The day cells' colours, one word of seven letters per row.
inline QString cellColours(const designer::Page& page) {
    QStringList rows;
    for (int row = 0; row < 6; ++row) {
        QString letters;
        for (int column = 1; column <= 7; ++column)
            letters += colourLetter(page.cells[size_t(column + 7 * row)].fore);
        rows << letters;
    }
    return rows.join(u' ');
}

} // namespace testing
