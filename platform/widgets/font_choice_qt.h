#pragma once

#include "platform/core/font_choice.h"

#include <QFont>

namespace platform {

// The base font with the choice's face (kept when the face is empty), size and styles.
QFont applyFontChoice(const FontChoice& choice, QFont base);
// A font as the font dialog offers it, with the text colour.
FontChoice fontChoiceOf(const QFont& font, VbColor color);

} // namespace platform
