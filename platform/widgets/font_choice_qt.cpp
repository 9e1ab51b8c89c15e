#include "platform/widgets/font_choice_qt.h"

namespace platform {

QFont applyFontChoice(const FontChoice& choice, QFont base) {
    if (!choice.name.isEmpty())
        base.setFamily(choice.name);
    // A font has a positive size; a size of 0 or less leaves the base font's.
    if (choice.size > 0)
        base.setPointSizeF(choice.size);
    base.setBold(choice.bold);
    base.setItalic(choice.italic);
    base.setStrikeOut(choice.strikethrough);
    base.setUnderline(choice.underline);
    return base;
}

FontChoice fontChoiceOf(const QFont& font, VbColor color) {
    return {font.family(),    font.pointSizeF(), font.bold(), font.italic(),
            font.strikeOut(), font.underline(),  color};
}

} // namespace platform
