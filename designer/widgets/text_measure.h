#pragma once

#include "designer/core/page.h"

#include <QFont>

namespace designer {

// A text font of the preview or the paper as Qt draws it; an empty face is the preview's
// standard face.
QFont previewFont(const TextFont& font);

// The box a preview label with its single border takes for a caption, in twips: what an
// auto-sized label measures.
QSize measureLabel(const QString& caption, const TextFont& font);

} // namespace designer
