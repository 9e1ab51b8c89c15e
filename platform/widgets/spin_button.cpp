/*
 * Draws a two-arrow spin control and turns left-button presses into SpinUp or SpinDown signals. A
 * press spins once and starts repeat_ with the long delay. Each timeout then spins again while the
 * pointer stays on the pressed arrow. Release, disabling or hiding stop the timer and clear
 * pressed_, the state every handler checks.
 */
#include "platform/widgets/spin_button.h"

#include <QMouseEvent>
#include <QPainter>
#include <QPointer>
#include <QStyleOption>
#include <qdrawutil.h>

namespace platform {
namespace {

// Held down, an arrow first waits a little, then repeats at a steady pace, as buttons do.
constexpr int RepeatDelayMs = 300;
constexpr int RepeatIntervalMs = 100;

} // namespace

SpinButton::SpinButton(Qt::Orientation orientation, QWidget* parent)
    : VbControl(parent), orientation_(orientation), repeatDelayMs_(RepeatDelayMs),
      repeatIntervalMs_(RepeatIntervalMs) {
    applyColors();
    connect(&repeat_, &QTimer::timeout, this, &SpinButton::repeat);
}

QSize SpinButton::sizeHint() const {
    return orientation_ == Qt::Vertical ? pixelSize(220, 340) : pixelSize(492, 252);
}

void SpinButton::setRepeatTimes(int delayMs, int intervalMs) {
    repeatDelayMs_ = delayMs;
    repeatIntervalMs_ = intervalMs;
}

QRect SpinButton::arrowRect(Arrow arrow) const {
    if (arrow == Arrow::None)
        return {};
    const QRect all = rect();
    if (orientation_ == Qt::Vertical) {
        // With an odd height the lower arrow gets the extra pixel: height 21 gives Up rows 0 to 9
        // and Down rows 10 to 20.
        const int half = all.height() / 2;
        return arrow == Arrow::Up ? QRect(0, 0, all.width(), half)
                                  : QRect(0, half, all.width(), all.height() - half);
    }
    const int half = all.width() / 2;
    // Horizontally the left half is Down and the right half Up, matching the left and right arrow
    // glyphs painted for them.
    return arrow == Arrow::Down ? QRect(0, 0, half, all.height())
                                : QRect(half, 0, all.width() - half, all.height());
}

SpinButton::Arrow SpinButton::arrowAt(const QPoint& pos) const {
    for (const Arrow arrow : {Arrow::Up, Arrow::Down})
        if (arrowRect(arrow).contains(pos))
            return arrow;
    return Arrow::None;
}

void SpinButton::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    const QPalette bevel(toQColor(backColor()));
    for (const Arrow arrow : {Arrow::Up, Arrow::Down}) {
        const QRect area = arrowRect(arrow);
        // Only the pressed arrow with the pointer still on it is drawn sunken; dragging off raises
        // it again.
        const bool sunken = arrow == pressed_ && pointerOnPressed_;
        qDrawShadePanel(&painter, area, bevel, sunken, 1, &bevel.brush(QPalette::Button));
        QStyleOption option;
        option.initFrom(this);
        option.palette.setColor(QPalette::ButtonText, toQColor(foreColor()));
        // The arrow takes the middle of its half, shifted by a pixel while pressed.
        const int inset = std::max(1, std::min(area.width(), area.height()) / 5);
        // A 20×17 half gives inset 17/5 = 3, so the arrow fills a 14×11 box.
        option.rect =
            area.adjusted(inset, inset, -inset, -inset).translated(sunken ? 1 : 0, sunken ? 1 : 0);
        const bool vertical = orientation_ == Qt::Vertical;
        const QStyle::PrimitiveElement element =
            arrow == Arrow::Up
                ? (vertical ? QStyle::PE_IndicatorArrowUp : QStyle::PE_IndicatorArrowRight)
                : (vertical ? QStyle::PE_IndicatorArrowDown : QStyle::PE_IndicatorArrowLeft);
        style()->drawPrimitive(element, &option, &painter, this);
    }
}

void SpinButton::mousePressEvent(QMouseEvent* e) {
    // Another button, or a left press while an arrow is already held, is passed on to the parent.
    if (e->button() != Qt::LeftButton || pressed_ != Arrow::None) {
        e->ignore();
        return;
    }
    const Arrow arrow = arrowAt(e->position().toPoint());
    // Points outside both arrows are accepted but do nothing.
    if (arrow == Arrow::None)
        return;
    pressed_ = arrow;
    pointerOnPressed_ = true;
    update();
    QPointer<SpinButton> alive(this);
    spin(arrow);
    // A handler may have closed the window, or disabled the control, before the repeat starts.
    if (alive && pressed_ == arrow)
        repeat_.start(repeatDelayMs_);
}

void SpinButton::mouseMoveEvent(QMouseEvent* e) {
    if (pressed_ == Arrow::None)
        return;
    const bool on = arrowAt(e->position().toPoint()) == pressed_;
    // Repaints only when the pointer crosses into or out of the pressed arrow; spinning pauses off
    // it because repeat checks pointerOnPressed_.
    if (on != pointerOnPressed_) {
        pointerOnPressed_ = on;
        update();
    }
}

void SpinButton::mouseReleaseEvent(QMouseEvent* e) {
    if (e->button() == Qt::LeftButton)
        release();
}

// A control disabled or hidden while held gets no release, so it lets go of its arrow itself.
void SpinButton::changeEvent(QEvent* e) {
    VbControl::changeEvent(e);
    if (e->type() == QEvent::EnabledChange && !isEnabled())
        release();
}

void SpinButton::hideEvent(QHideEvent* e) {
    VbControl::hideEvent(e);
    release();
}

void SpinButton::spin(Arrow arrow) {
    if (arrow == Arrow::Up)
        emit SpinUp();
    else
        emit SpinDown();
}

void SpinButton::repeat() {
    // The first timeout comes after the delay; from then on the timer runs at the interval, set
    // again on each tick so that a changed setRepeatTimes takes hold.
    repeat_.setInterval(repeatIntervalMs_);
    if (pointerOnPressed_)
        spin(pressed_);
}

void SpinButton::release() {
    repeat_.stop();
    // Release, disabling and hiding all end up here, so it may be called with nothing held; the
    // repaint is skipped then.
    if (pressed_ == Arrow::None)
        return;
    pressed_ = Arrow::None;
    pointerOnPressed_ = false;
    update();
}

} // namespace platform
