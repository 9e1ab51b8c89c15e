#pragma once

#include "platform/core/messages.h"

#include <QList>
#include <QQueue>
#include <QString>

namespace platform {

// Message boxes for tests: answers come from a queue and every message asked is recorded. An
// empty queue answers with the first button, so that nothing changes unless a test says so.
struct MessageScript {
    struct Asked {
        QString text;
        Buttons buttons;
        QString title;
        Icon icon;
    };
    QQueue<Answer> answers;
    QList<Asked> asked;

    Answer answer(const QString& text, Buttons buttons, const QString& title, Icon icon);
};

// The message boxes alone, for code that asks nothing but messages.
class ScriptedMessages final : public Messages, public MessageScript {
public:
    Answer message(const QString& text, Buttons buttons, const QString& title, Icon icon) override {
        return answer(text, buttons, title, icon);
    }
};

} // namespace platform
