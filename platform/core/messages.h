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

// Tells the user of a failure in a box titled "エラー".
void showError(Messages& messages, const QString& text, Icon icon = Icon::Exclamation);

// Asks a question with "はい" and "いいえ"; true when the answer is "はい".
bool askYesNo(Messages& messages, const QString& text, const QString& title,
              Icon icon = Icon::None);

// Breaks a message into lines of at most `columns` columns (a full-width character takes two)
// so that a message box never breaks one inside a word: only at spaces, after "、" and "。"
// and after path separators. A stretch with no such place stays whole.
QString messageLines(const QString& text, int columns);

} // namespace platform
