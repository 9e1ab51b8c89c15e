#pragma once

#include "platform/widgets/vbcolor_qt.h"

#include <QWidget>

namespace mainwin {

// The text colour of a plain Qt widget such as an overlay label.
inline void setTextColor(QWidget& widget, platform::VbColor color) {
    QPalette p = widget.palette();
    p.setColor(QPalette::WindowText, toQColor(color));
    widget.setPalette(p);
}

} // namespace mainwin
