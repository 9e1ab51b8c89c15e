#pragma once

#include "platform/vbcolor.h"

#include <QWidget>

namespace mainwin {

// The text colour of a plain Qt widget such as an overlay label.
inline void setTextColor(QWidget& widget, platform::VbColor color) {
    QPalette p = widget.palette();
    p.setColor(QPalette::WindowText, color.toQColor());
    widget.setPalette(p);
}

inline platform::VbColor textColor(const QWidget& widget) {
    return platform::VbColor::fromQColor(widget.palette().color(QPalette::WindowText));
}

} // namespace mainwin
