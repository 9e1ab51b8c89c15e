/*
 * Top-level window that takes its size and position in twips, converts them to and from pixels,
 * and keeps itself on screen while it opens. A show the program asked for sets opening_. Until the
 * first paint, or until the window manager's frame differs from the client geometry, each move
 * pulls the window back onto its screen's free area. Closing reports the form to its registry, or
 * else emits Unloaded.
 */
#include "platform/form.h"

#include "platform/twips.h"
#include "platform/vbcolor_qt.h"
#include "platform/window_frame.h"
#include "platform/window_registry.h"

#include "platform/on_screen.h"

#include <QCloseEvent>
#include <QScreen>
#include <QShowEvent>
#include <QWindow>

namespace platform {

Form::Form(QWidget* parent) : QWidget(parent, Qt::Window) {}

void Form::setClientSizeTwips(int width, int height) {
    // setFixedSize replaces both the minimum and maximum size, since a plain resize would stay
    // bound by the old fixed size.
    if (isFixedSize(*this))
        setFixedSize(pixelSize(width, height));
    else
        resize(pixelSize(width, height));
}

void Form::moveTwips(int left, int top) {
    move(pixelPoint(left, top));
}

int Form::clientWidthTwips() const {
    return toTwips(width());
}

int Form::clientHeightTwips() const {
    return toTwips(height());
}

// Before the window is first shown the frame is not known and equals the client area.
int Form::outerHeightTwips() const {
    return toTwips(frameGeometry().height());
}

int Form::outerWidthTwips() const {
    return toTwips(frameGeometry().width());
}

int Form::leftTwips() const {
    return toTwips(x());
}

int Form::topTwips() const {
    return toTwips(y());
}

void Form::setBackColor(VbColor c) {
    QPalette p = palette();
    p.setColor(QPalette::Window, toQColor(c));
    setPalette(p);
    setAutoFillBackground(true);
}

void bringToFront(QWidget& window) {
    window.raise();
    window.activateWindow();
}

void Form::closeEvent(QCloseEvent* e) {
    e->accept();
    // Without a registry, the form signals its own unloading.
    if (registry_)
        registry_->formClosed(this);
    else
        markUnloaded();
}

void Form::showEvent(QShowEvent* e) {
    QWidget::showEvent(e);
    // Spontaneous shows come from the window system, such as restoring from minimized; only a show
    // the program asked for starts the on-screen check.
    if (e->spontaneous())
        return;
    opening_ = true;
    moveOntoScreen();
}

void Form::moveEvent(QMoveEvent* e) {
    QWidget::moveEvent(e);
    if (opening_)
        moveOntoScreen();
}

bool Form::event(QEvent* e) {
    // The first paint ends the opening phase, so later moves, the user's included, are left where
    // they land.
    if (e->type() == QEvent::Paint)
        opening_ = false;
    return QWidget::event(e);
}

void Form::moveOntoScreen() {
    const QScreen* on = screen();
    if (!on)
        return;
    const QRect frame = frameGeometry();
    // The frame is known once the window manager has framed the window; after that the user
    // may put the window wherever they like.
    if (frame != geometry())
        opening_ = false;
    const QPoint place = placeOnScreen(frame, on->availableGeometry());
    // Moving only on a change stops the move's own moveEvent, which comes back here while opening_
    // holds, from repeating without end.
    if (place != frame.topLeft())
        move(place);
}

void Form::markUnloaded() {
    // Unloaded is emitted at most once, however often this is called.
    if (unloaded_)
        return;
    unloaded_ = true;
    emit Unloaded();
}

} // namespace platform
