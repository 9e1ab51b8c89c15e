#include "platform/window_frame.h"

#include <QWindow>

namespace platform {

void setWindowFrame(QWidget& window, Sizing sizing, Qt::WindowFlags buttons,
                    Qt::WindowFlags extra) {
    Qt::WindowFlags flags = Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                            (buttons & ~Qt::WindowMaximizeButtonHint) | extra;
    if (sizing == Sizing::Fixed)
        flags |= Qt::MSWindowsFixedSizeDialogHint;
    window.setWindowFlags(flags);
    if (sizing == Sizing::Fixed)
        window.setFixedSize(window.size());
}

void setOwner(QWidget& window, QWidget& owner) {
    // A transient parent, not a parent widget: the window is not closed or deleted with its
    // owner.
    window.winId();
    owner.winId();
    window.windowHandle()->setTransientParent(owner.windowHandle());
}

bool isFixedSize(const QWidget& window) {
    return window.windowFlags().testFlag(Qt::MSWindowsFixedSizeDialogHint);
}

} // namespace platform
