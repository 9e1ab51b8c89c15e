#pragma once

#include "platform/core/font_choice.h"
#include "platform/core/messages.h"
#include "platform/core/vbcolor.h"

#include <optional>

class QPrinter;

namespace platform {

enum class PrinterChoice { Ok, Cancel, NoPrinter };

// Message boxes and the common dialogs. The real one shows Qt dialogs; tests script the
// answers and read back every message asked.
class Dialogs : public Messages {
public:
    // The colour dialog, starting from the given colour; nullopt when the user cancels.
    virtual std::optional<VbColor> chooseColor(VbColor initial) = 0;
    // The font dialog with its effects (strikethrough, underline, colour), starting from the
    // given choice; nullopt when the user cancels.
    virtual std::optional<FontChoice> chooseFont(const FontChoice& initial) = 0;
    // The printer dialog for the printer given (a fresh QPrinter is the default printer); on Ok
    // the printer carries the user's settings. NoPrinter when the machine has none, without a
    // dialog.
    virtual PrinterChoice choosePrinter(QPrinter& printer) = 0;
};

class QtDialogs final : public Dialogs {
public:
    Answer message(const QString& text, Buttons buttons, const QString& title, Icon icon) override;
    std::optional<VbColor> chooseColor(VbColor initial) override;
    std::optional<FontChoice> chooseFont(const FontChoice& initial) override;
    PrinterChoice choosePrinter(QPrinter& printer) override;
};

} // namespace platform
