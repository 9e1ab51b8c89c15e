#pragma once

#include <QApplication>
#include <QHelpEvent>
#include <QToolTip>
#include <QWidget>

namespace testing {

// The tooltip shown when the mouse rests at a point of a widget, as the window system asks for
// it; empty when none shows.
inline QString tipAt(QWidget* widget, QPoint at) {
    QHelpEvent rest(QEvent::ToolTip, at, widget->mapToGlobal(at));
    QApplication::sendEvent(widget, &rest);
    // A widget or window that shows no tip ignores the event.
    return rest.isAccepted() ? QToolTip::text() : QString();
}

inline QString tipAt(QWidget* widget) {
    return tipAt(widget, widget->rect().center());
}

} // namespace testing
