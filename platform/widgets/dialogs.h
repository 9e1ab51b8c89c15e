#pragma once

#include "platform/core/font_choice.h"
#include "platform/core/messages.h"
#include "platform/core/vbcolor.h"
#include "platform/widgets/printer_presence.h"
#include "platform/widgets/printer_setup.h"

#include <functional>
#include <optional>

namespace platform {

// Message boxes and the common dialogs. The real one shows Qt dialogs; tests script the
// answers and read back every message asked.
class Dialogs : public Messages {
public:
    // The colour dialog, starting from the given colour; nullopt when the user cancels.
    virtual std::optional<VbColor> chooseColor(VbColor initial) = 0;
    // The font dialog with its effects (strikethrough, underline, colour), starting from the
    // given choice; nullopt when the user cancels.
    virtual std::optional<FontChoice> chooseFont(const FontChoice& initial) = 0;
    // The printer dialog for the printer given (a fresh one is the default printer); on Ok the
    // printer carries the user's settings. NoPrinter when the machine has none, without a
    // dialog.
    virtual PrinterChoice choosePrinter(PrinterSetup& printer) = 0;
};

class QtDialogs final : public Dialogs {
public:
    // `hasPrinter` is asked before the printer dialog; tests answer it in place of the print
    // system.
    explicit QtDialogs(std::function<bool()> hasPrinter = printSystemHasPrinter)
        : hasPrinter_(std::move(hasPrinter)) {}
    Answer message(const QString& text, Buttons buttons, const QString& title, Icon icon) override;
    std::optional<VbColor> chooseColor(VbColor initial) override;
    std::optional<FontChoice> chooseFont(const FontChoice& initial) override;
    PrinterChoice choosePrinter(PrinterSetup& printer) override;

private:
    std::function<bool()> hasPrinter_;
};

} // namespace platform
