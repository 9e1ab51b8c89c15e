#pragma once

#include <QScrollArea>

#include <functional>

class QPainter;

namespace platform {

// A scroll area filling a window that the screen cannot hold whole. It takes the window's
// controls onto a client of the window's full size, where they keep their places, so every
// control can be scrolled into view; scroll bars show only where the window is smaller.
class ClientScroller final : public QScrollArea {
    Q_OBJECT
public:
    using Painter = std::function<void(QPainter&)>;
    // `paint` draws what the window draws on its own client.
    ClientScroller(QWidget& window, Painter paint);

    QWidget& client() const { return *widget(); }

protected:
    // Keys go on to the window, as they did before it scrolled: it may use the arrows itself.
    void keyPressEvent(QKeyEvent* e) override;
};

} // namespace platform
