#pragma once

#include <QString>

namespace platform {

enum class Buttons { Ok, OkCancel, YesNo, YesNoCancel };
enum class Icon { None, Information, Exclamation, Question, Critical };
enum class Answer { Ok, Cancel, Yes, No };

// Message boxes: tell the user something or ask, and return the button pressed. Logic that
// only asks questions takes this; the windows hand in their dialogs.
class Messages {
public:
    virtual ~Messages() = default;
    virtual Answer message(const QString& text, Buttons buttons, const QString& title,
                           Icon icon = Icon::None) = 0;
};

} // namespace platform
