/*
 * Answers each dialog from its own queue and records what the dialog was started with. Message
 * boxes go through MessageScript, which keeps its own queue and record.
 */
#include "tests/support/scripted_dialogs.h"

namespace platform {
namespace {

// Takes the next scripted answer, or `otherwise` when the test scripted none or all have been
// used.
template <class T> T nextOr(QQueue<T>& queue, T otherwise) {
    return queue.isEmpty() ? otherwise : queue.dequeue();
}

} // namespace

Answer ScriptedDialogs::message(const QString& text, Buttons buttons, const QString& title,
                                Icon icon) {
    return answer(text, buttons, title, icon);
}

std::optional<VbColor> ScriptedDialogs::chooseColor(VbColor initial) {
    colorsAsked.append(initial);
    return nextOr(colorAnswers, std::optional<VbColor>());
}

std::optional<FontChoice> ScriptedDialogs::chooseFont(const FontChoice& initial) {
    fontsAsked.append(initial);
    return nextOr(fontAnswers, std::optional<FontChoice>());
}

// The printer's name is recorded before answering, so that a test can see which setup the dialog
// was shown for.
PrinterChoice ScriptedDialogs::choosePrinter(PrinterSetup& printer) {
    printersAsked.append(printer.printerName());
    return nextOr(printerAnswers, PrinterChoice::Cancel);
}

} // namespace platform
