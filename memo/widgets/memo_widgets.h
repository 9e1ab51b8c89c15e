#pragma once

#include "platform/core/vbcolor.h"
#include "platform/widgets/controls.h"

#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QString>

namespace memo {

// Gives a control its name, so tests and tools find it with findChild.
template <class W> W* named(W* widget, const char* name) {
    widget->setObjectName(QString::fromLatin1(name));
    return widget;
}

using Label = platform::VbControl<QLabel>;
using TextBox = platform::VbControl<QLineEdit>;
using TextArea = platform::VbControl<QPlainTextEdit>;

// A caption in the given colour on the window's grey.
inline Label* colouredLabel(const QString& caption, platform::VbColor fore, QWidget* parent) {
    auto* label = new Label(caption, parent);
    label->setBackColor(platform::colors::Grey);
    label->setForeColor(fore);
    return label;
}

} // namespace memo
