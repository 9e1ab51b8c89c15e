/*
 * Records each message asked, then answers from the queue; once the queue is empty, an Ok or
 * OkCancel box gets Ok and any other buttons get Yes.
 */
#include "tests/support/scripted_messages.h"

namespace platform {

Answer MessageScript::answer(const QString& text, Buttons buttons, const QString& title,
                             Icon icon) {
    asked.append({text, buttons, title, icon});
    if (!answers.isEmpty())
        return answers.dequeue();
    return buttons == Buttons::Ok || buttons == Buttons::OkCancel ? Answer::Ok : Answer::Yes;
}

} // namespace platform
