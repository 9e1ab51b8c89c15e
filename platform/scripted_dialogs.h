#pragma once

#include "platform/dialogs.h"

#include <QList>
#include <QQueue>

namespace platform {

// Dialogs for tests: answers come from a queue (the first button when it is empty) and every
// message is recorded.
class ScriptedDialogs final : public Dialogs {
public:
    struct Asked {
        QString text;
        Buttons buttons;
        QString title;
        Icon icon;
    };

    QQueue<Answer> answers;
    QList<Asked> asked;
    std::optional<QColor> colorAnswer;
    std::optional<QFont> fontAnswer;
    bool printerAnswer = true;
    int colorCalls = 0;
    int fontCalls = 0;
    int printerCalls = 0;

    Answer message(const QString& text, Buttons buttons, const QString& title,
                   Icon icon) override;
    std::optional<QColor> chooseColor(const QColor& initial) override;
    std::optional<QFont> chooseFont(const QFont& initial) override;
    bool choosePrinter(QPrinter& printer) override;
};

} // namespace platform
