#pragma once

#include "platform/widgets/dialogs.h"
#include "tests/support/scripted_messages.h"

#include <QList>
#include <QQueue>

namespace platform {

// Dialogs for tests: answers come from queues and every request is recorded. An empty queue
// answers a message box with its first button (MessageScript) and a colour, font or printer
// dialog with Cancel (nullopt), so that nothing changes unless a test says so.
class ScriptedDialogs final : public Dialogs, public MessageScript {
public:
    QQueue<std::optional<VbColor>> colorAnswers;
    QList<VbColor> colorsAsked; // the starting colour of each colour dialog
    QQueue<std::optional<FontChoice>> fontAnswers;
    QList<FontChoice> fontsAsked; // the starting choice of each font dialog
    QQueue<PrinterChoice> printerAnswers;
    QStringList printersAsked; // the printer each printer dialog was shown for

    Answer message(const QString& text, Buttons buttons, const QString& title, Icon icon) override;
    std::optional<VbColor> chooseColor(VbColor initial) override;
    std::optional<FontChoice> chooseFont(const FontChoice& initial) override;
    PrinterChoice choosePrinter(PrinterSetup& printer) override;
};

} // namespace platform
