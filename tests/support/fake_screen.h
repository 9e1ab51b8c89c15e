#pragma once

#include "platform/widgets/screen.h"

#include <QList>
#include <QPair>
#include <QString>
#include <QWidget>

namespace platform {

// A screen of a given size for tests; records what was asked of it.
class FakeScreen final : public Screen {
public:
    QSize pixels{1280, 1024};
    QPoint cursor;
    int cursorMoves = 0;
    int onTopRequests = 0;
    bool lastOnTop = false;
    QList<QPair<QString, bool>> onTopCalls; // the window's objectName and the state asked
    QSize sizeTwips() const override { return pixels * 15; }
    QSize resolutionPixels() const override { return pixels; }
    void setCursorPos(QPoint p) override {
        cursor = p;
        ++cursorMoves;
    }
    void setOnTop(QWidget& window, bool onTop) override {
        lastOnTop = onTop;
        ++onTopRequests;
        onTopCalls.append({window.objectName(), onTop});
    }
};

} // namespace platform
