#include "platform/form.h"

#include "platform/twips.h"
#include "platform/vbcolor_qt.h"
#include "platform/window_registry.h"

#include <QCloseEvent>

namespace platform {

Form::Form(QWidget* parent) : QWidget(parent, Qt::Window) {}

void Form::setClientSizeTwips(int width, int height) {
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
    if (registry_)
        registry_->formClosed(this);
    else
        markUnloaded();
}

void Form::markUnloaded() {
    if (unloaded_)
        return;
    unloaded_ = true;
    emit Unloaded();
}

} // namespace platform
