#include "platform/window_frame.h"

#include <QGuiApplication>
#include <QWindow>
#include <QtGui/qguiapplication_platform.h>

#include <xcb/xcb.h>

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

namespace {

// Tells the X window manager which window owns this one, so that it keeps it above its owner.
void markOwned(QWindow& window) {
    // Other platforms may answer for X11 too (offscreen does) without being on an X display.
    if (QGuiApplication::platformName() != QLatin1String("xcb"))
        return;
    const auto* x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
    const QWindow* owner = window.transientParent();
    if (!x11 || !x11->connection() || !owner)
        return;
    const auto ownerId = xcb_window_t(owner->winId());
    xcb_change_property(x11->connection(), XCB_PROP_MODE_REPLACE, xcb_window_t(window.winId()),
                        XCB_ATOM_WM_TRANSIENT_FOR, XCB_ATOM_WINDOW, 32, 1, &ownerId);
    xcb_flush(x11->connection());
}

} // namespace

void setOwner(QWidget& window, QWidget& owner) {
    // A transient parent, not a parent widget: the window is not closed or deleted with its
    // owner.
    window.winId();
    owner.winId();
    QWindow* handle = window.windowHandle();
    if (handle->transientParent() == owner.windowHandle())
        return;
    handle->setTransientParent(owner.windowHandle());
    // Qt's X11 platform writes WM_TRANSIENT_FOR for dialogs only, and takes it away from any
    // other window it shows: it is written after every show.
    QObject::connect(handle, &QWindow::visibleChanged, handle, [handle](bool visible) {
        if (visible)
            markOwned(*handle);
    });
    if (handle->isVisible())
        markOwned(*handle);
}

bool isFixedSize(const QWidget& window) {
    return window.windowFlags().testFlag(Qt::MSWindowsFixedSizeDialogHint);
}

} // namespace platform
