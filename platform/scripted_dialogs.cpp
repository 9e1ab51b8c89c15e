/*
 * Dialogs for tests: each message is recorded and answered from the queue. The colour, font and
 * printer choosers count their calls and return the answers preset in their fields.
 */
#include "platform/scripted_dialogs.h"

namespace platform {
namespace {

// With no scripted answer left, Ok and OkCancel get Ok, and any other set of buttons gets Yes.
Answer firstButton(Buttons buttons) {
    return buttons == Buttons::Ok || buttons == Buttons::OkCancel ? Answer::Ok : Answer::Yes;
}

} // namespace

Answer ScriptedDialogs::message(const QString& text, Buttons buttons, const QString& title,
                                Icon icon) {
    asked.append({text, buttons, title, icon});
    return answers.isEmpty() ? firstButton(buttons) : answers.dequeue();
}

std::optional<QColor> ScriptedDialogs::chooseColor(const QColor&) {
    ++colorCalls;
    return colorAnswer;
}

std::optional<QFont> ScriptedDialogs::chooseFont(const QFont&) {
    ++fontCalls;
    return fontAnswer;
}

bool ScriptedDialogs::choosePrinter(QPrinter&) {
    ++printerCalls;
    return printerAnswer;
}

} // namespace platform
