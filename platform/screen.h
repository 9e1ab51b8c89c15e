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

// A screen of a given size for tests; records what was asked of it.
class FakeScreen final : public Screen {
public:
    QSize pixels{1280, 1024};
    QPoint cursor;
    int cursorMoves = 0;
    int onTopRequests = 0;
    bool lastOnTop = false;
    QSize sizeTwips() const override { return pixels * 15; }
    QSize resolutionPixels() const override { return pixels; }
    void setCursorPos(QPoint p) override {
        cursor = p;
        ++cursorMoves;
    }
    void setOnTop(QWidget&, bool onTop) override {
        lastOnTop = onTop;
        ++onTopRequests;
    }
};

} // namespace platform
