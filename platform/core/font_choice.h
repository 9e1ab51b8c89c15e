#pragma once

#include "platform/core/vbcolor.h"

#include <QString>

namespace platform {

// What a font dialog answers: face, size in points, the four styles and the text colour. The
// default is what a fresh dialog holds: no face, 8 points, plain, black.
struct FontChoice {
    QString name;
    double size = 8;
    bool bold = false;
    bool italic = false;
    bool strikethrough = false;
    bool underline = false;
    VbColor color = colors::Black;

    // The size in whole points, halves to the even number (10.5 -> 10, 11.5 -> 12).
    qint16 wholeSize() const;

    friend bool operator==(const FontChoice&, const FontChoice&) = default;
};

} // namespace platform
