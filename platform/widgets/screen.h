#pragma once

#include <QPoint>
#include <QSize>

class QWidget;

namespace platform {

// The screen and the few window-system calls that act on it.
class Screen {
public:
    virtual ~Screen() = default;
    virtual QSize sizeTwips() const = 0;
    virtual QSize resolutionPixels() const = 0;
    virtual void setCursorPos(QPoint pixels) = 0;
    virtual void setOnTop(QWidget& window, bool onTop) = 0;
};

class QtScreen final : public Screen {
public:
    QSize sizeTwips() const override;
    QSize resolutionPixels() const override;
    void setCursorPos(QPoint pixels) override;
    void setOnTop(QWidget& window, bool onTop) override;
};

} // namespace platform
