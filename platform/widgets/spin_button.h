#pragma once

#include "platform/widgets/controls.h"

#include <QTimer>
#include <QWidget>

namespace platform {

// The spin button: two arrows in one small control, stacked (vertical) or side by side
// (horizontal). Pressing the upper arrow (the right one when horizontal) raises SpinUp, the
// lower (left) one SpinDown; held down, the event repeats while the pointer stays on that arrow.
class SpinButton : public VbControl<QWidget> {
    Q_OBJECT
public:
    enum class Arrow { None, Up, Down };

    explicit SpinButton(Qt::Orientation orientation = Qt::Vertical, QWidget* parent = nullptr);
    Qt::Orientation orientation() const { return orientation_; }
    // The arrow under a point of the control, None outside it.
    Arrow arrowAt(const QPoint& pos) const;
    QSize sizeHint() const override;
    // How long a held arrow waits before it repeats, and how often it repeats then; tests
    // shorten both so as not to wait for a person's pace.
    void setRepeatTimes(int delayMs, int intervalMs);

signals:
    void SpinUp();
    void SpinDown();

protected:
    void paintEvent(QPaintEvent* e) override;
    void mousePressEvent(QMouseEvent* e) override;
    void mouseMoveEvent(QMouseEvent* e) override;
    void mouseReleaseEvent(QMouseEvent* e) override;
    void changeEvent(QEvent* e) override;
    void hideEvent(QHideEvent* e) override;

private:
    QRect arrowRect(Arrow arrow) const;
    void spin(Arrow arrow);
    void repeat();
    void release();

    Qt::Orientation orientation_;
    Arrow pressed_ = Arrow::None;
    bool pointerOnPressed_ = false;
    int repeatDelayMs_;
    int repeatIntervalMs_;
    QTimer repeat_;
};

} // namespace platform
