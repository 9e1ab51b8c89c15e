#include "platform/widgets/form.h"

#include "platform/core/on_screen.h"
#include "platform/core/twips.h"
#include "platform/widgets/client_scroller.h"
#include "platform/widgets/vbcolor_qt.h"
#include "platform/widgets/window_frame.h"
#include "platform/widgets/window_registry.h"

#include <QCloseEvent>
#include <QPainter>
#include <QScreen>
#include <QShowEvent>
#include <QStyle>
#include <QVBoxLayout>
#include <QWindow>

namespace platform {

Form::Form(QWidget* parent) : QWidget(parent, Qt::Window) {
    settling_.setSingleShot(true);
    settling_.setInterval(SettlingMs);
    connect(&settling_, &QTimer::timeout, this, &Form::placeSettled);
}

void Form::setClientSizeTwips(int width, int height) {
    if (isFixedSize(*this))
        setFixedSize(pixelSize(width, height));
    else
        resize(pixelSize(width, height));
}

void Form::moveTwips(int left, int top) {
    move(pixelPoint(left, top));
}

const QWidget& Form::client() const {
    if (scroller_)
        return scroller_->client();
    return *this;
}

int Form::clientWidthTwips() const {
    return toTwips(client().width());
}

int Form::clientHeightTwips() const {
    return toTwips(client().height());
}

QRect Form::clientRect() const {
    return client().rect();
}

QPoint Form::clientOrigin() const {
    return client().mapTo(this, QPoint());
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

void Form::paintEvent(QPaintEvent* e) {
    QWidget::paintEvent(e);
    if (scroller_)
        return;
    QPainter painter(this);
    paintClient(painter);
}

void Form::showEvent(QShowEvent* e) {
    QWidget::showEvent(e);
    if (e->spontaneous())
        return;
    opening_ = true;
    moveOntoScreen();
    if (opening_)
        settling_.start();
}

// A window manager moves and resizes a window as it frames it, through moves that are not yet
// the window's place; the window is placed once the moves have settled.
void Form::moveEvent(QMoveEvent* e) {
    QWidget::moveEvent(e);
    if (opening_)
        settling_.start();
}

void Form::resizeEvent(QResizeEvent* e) {
    QWidget::resizeEvent(e);
    if (opening_)
        settling_.start();
}

void Form::placeSettled() {
    opening_ = false;
    moveOntoScreen();
}

void Form::moveOntoScreen() {
    const QScreen* on = screen();
    if (!on)
        return;
    QRect frame = frameGeometry();
    // The frame is known once the window manager has framed the window, or at once where the
    // window system frames it itself; after that the user may put the window wherever they like.
    if (frame != geometry())
        opening_ = false;
    const QRect area = on->availableGeometry();
    const QSize full = scroller_ ? scroller_->client().minimumSize() : size();
    const QSize fitting = clientSizeOnScreen(full, frame.size() - size(), area.size(),
                                             style()->pixelMetric(QStyle::PM_ScrollBarExtent));
    if (fitting != size() && scrollsWhenTooLarge_) {
        frame.setSize(frame.size() - size() + fitting);
        scrollClient(fitting);
    }
    const QPoint place = placeOnScreen(frame, area);
    if (place != frame.topLeft())
        move(place);
}

void Form::scrollClient(QSize size) {
    if (!scroller_) {
        scroller_ = new ClientScroller(*this, [this](QPainter& painter) { paintClient(painter); });
        auto* layout = new QVBoxLayout(this);
        layout->setContentsMargins(0, 0, 0, 0);
        layout->addWidget(scroller_);
    }
    // A window of a fixed size keeps the size it is shown at.
    if (minimumSize() == maximumSize()) {
        setFixedSize(size);
        return;
    }
    setMinimumSize(minimumSize().boundedTo(size));
    setMaximumSize(maximumSize().expandedTo(size));
    resize(size);
}

void Form::markUnloaded() {
    if (unloaded_)
        return;
    unloaded_ = true;
    emit Unloaded();
}

} // namespace platform
