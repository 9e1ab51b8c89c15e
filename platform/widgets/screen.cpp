/*
 * Reports the primary screen's size in pixels and twips, moves the pointer, and switches a
 * window's stays-on-top flag while keeping its place, size and visibility.
 */
#include "platform/widgets/screen.h"

#include "platform/core/twips.h"

#include <QCursor>
#include <QGuiApplication>
#include <QScreen>
#include <QWidget>

namespace platform {

QSize QtScreen::sizeTwips() const {
    return resolutionPixels() * TwipsPerPixel;
}

QSize QtScreen::resolutionPixels() const {
    const QScreen* screen = QGuiApplication::primaryScreen();
    // With no primary screen an invalid QSize is returned, and sizeTwips scales that as it is.
    return screen ? screen->geometry().size() : QSize();
}

void QtScreen::setCursorPos(QPoint pixels) {
    QCursor::setPos(pixels);
}

// Changing a window flag hides the window and may lose its place, so both are restored.
void QtScreen::setOnTop(QWidget& window, bool onTop) {
    // When the window is already in the wanted state, nothing changes and it is not hidden and
    // shown again.
    if (window.windowFlags().testFlag(Qt::WindowStaysOnTopHint) == onTop)
        return;
    const bool visible = window.isVisible();
    const QPoint place = window.pos();
    const QSize size = window.size();
    window.setWindowFlag(Qt::WindowStaysOnTopHint, onTop);
    window.move(place);
    window.resize(size);
    if (visible)
        window.show();
}

} // namespace platform
