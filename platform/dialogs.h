#pragma once

#include <QColor>
#include <QFont>
#include <QString>

#include <optional>

class QPrinter;

namespace platform {

enum class Buttons { Ok, OkCancel, YesNo, YesNoCancel };
enum class Icon { None, Information, Exclamation, Question, Critical };
enum class Answer { Ok, Cancel, Yes, No };

// Message boxes and the common dialogs. The real one shows Qt dialogs; tests script the
// answers and read back every message asked.
class Dialogs {
public:
    virtual ~Dialogs() = default;
    virtual Answer message(const QString& text, Buttons buttons, const QString& title,
                           Icon icon = Icon::None) = 0;
    // nullopt when the user cancels.
    virtual std::optional<QColor> chooseColor(const QColor& initial) = 0;
    virtual std::optional<QFont> chooseFont(const QFont& initial) = 0;
    // false when the user cancels.
    virtual bool choosePrinter(QPrinter& printer) = 0;
};

class QtDialogs final : public Dialogs {
public:
    Answer message(const QString& text, Buttons buttons, const QString& title,
                   Icon icon) override;
    std::optional<QColor> chooseColor(const QColor& initial) override;
    std::optional<QFont> chooseFont(const QFont& initial) override;
    bool choosePrinter(QPrinter& printer) override;
};

} // namespace platform
