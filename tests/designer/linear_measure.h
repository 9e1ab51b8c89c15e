#pragma once

#include "designer/core/page.h"

namespace testing {

// A measure whose text grows 10 twips per character and point, so that a text of s points on
// paper shows at exactly s x 3720 / paper width points in the preview.
inline QSize linearMeasure(const QString& caption, const designer::TextFont& font) {
    return {int(caption.size() * font.points * 10), int(font.points * 20 + 30)};
}

// A face whose width does not follow its size, as a box that does not size itself.
inline QSize fixedMeasure(const QString&, const designer::TextFont&) {
    return {600, 252};
}

} // namespace testing
