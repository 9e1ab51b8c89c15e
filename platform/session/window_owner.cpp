#include "platform/session/window_owner.h"

#include <QApplication>
#include <QPointer>
#include <QTimer>
#include <QWindow>
#include <QtGui/qguiapplication_platform.h>

#include <xcb/xcb.h>

namespace platform {

namespace {

bool onX11() {
    // Other platforms may answer for X11 too (offscreen does) without being on an X display.
    return QGuiApplication::platformName() == QLatin1String("xcb");
}

// The owner of a window, kept beside it rather than as Qt's transient parent: Qt lets no window
// with a transient parent keep the program running, and a window opened from the main window
// must outlive it.
class OwnerRecord : public QObject {
    Q_OBJECT
public:
    OwnerRecord(QWidget& window, QWidget& owner) : QObject(&window), owner(&owner) {}
    QPointer<QWidget> owner;
};

OwnerRecord* recordOf(const QWidget& window) {
    return window.findChild<OwnerRecord*>(QString(), Qt::FindDirectChildrenOnly);
}

// Tells the X window manager which window owns this one, so that it keeps it above its owner.
void markOwned(QWidget& window) {
    const auto* x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
    const QWidget* owner = ownerOf(window);
    if (!x11 || !x11->connection() || !owner || !owner->windowHandle() || !window.isVisible())
        return;
    // The window's own id, not the widget's: staying on top or not gives the window a new one
    // the widget does not always learn of.
    const auto ownerId = xcb_window_t(owner->windowHandle()->winId());
    xcb_change_property(x11->connection(), XCB_PROP_MODE_REPLACE,
                        xcb_window_t(window.windowHandle()->winId()), XCB_ATOM_WM_TRANSIENT_FOR,
                        XCB_ATOM_WINDOW, 32, 1, &ownerId);
    xcb_flush(x11->connection());
}

// Qt's X11 platform takes WM_TRANSIENT_FOR away from any window but a dialog while it maps it,
// after the window has reported itself visible: the mark waits until the mapping is done.
void markOwnedWhenMapped(QWidget& window) {
    QTimer::singleShot(0, &window, [&window] { markOwned(window); });
}

// Shown again, or made a new X window by staying on top or not, a window is marked again, and
// so is every window it owns.
class OwnerWatch : public QObject {
    Q_OBJECT
public:
    explicit OwnerWatch(QWidget& window) : QObject(&window), window_(window) {
        window.installEventFilter(this);
    }

protected:
    bool eventFilter(QObject*, QEvent* event) override {
        if (event->type() == QEvent::Show || event->type() == QEvent::WinIdChange)
            markAround();
        return false;
    }

private:
    void markAround() {
        markOwnedWhenMapped(window_);
        for (QWidget* other : QApplication::topLevelWidgets())
            if (ownerOf(*other) == &window_)
                markOwnedWhenMapped(*other);
    }

    QWidget& window_;
};

void watch(QWidget& window) {
    if (!window.findChild<OwnerWatch*>(QString(), Qt::FindDirectChildrenOnly))
        new OwnerWatch(window);
}

} // namespace

void setOwner(QWidget& window, QWidget& owner) {
    if (OwnerRecord* record = recordOf(window))
        record->owner = &owner;
    else
        new OwnerRecord(window, owner);
    if (!onX11())
        return;
    watch(window);
    watch(owner);
    markOwnedWhenMapped(window);
}

QWidget* ownerOf(const QWidget& window) {
    const OwnerRecord* record = recordOf(window);
    return record ? record->owner.data() : nullptr;
}

} // namespace platform

#include "window_owner.moc"
