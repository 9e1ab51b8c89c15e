#include "platform/widgets/client_scroller.h"

#include <QKeyEvent>
#include <QPainter>

namespace platform {
namespace {

class ScrolledClient final : public QWidget {
public:
    explicit ScrolledClient(ClientScroller::Painter paint) : paint_(std::move(paint)) {}

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter painter(this);
        paint_(painter);
    }

private:
    ClientScroller::Painter paint_;
};

// Moves the window's controls onto the client as they are: places, stacking order and hidden
// state (a widget that changes its parent is hidden until shown again).
void takeControls(QWidget& window, QWidget& client, const QWidget& scroller) {
    const QObjectList children = window.children();
    for (QObject* child : children) {
        auto* control = qobject_cast<QWidget*>(child);
        if (!control || control == &scroller || control->isWindow())
            continue;
        const bool hidden = control->isHidden();
        control->setParent(&client);
        control->setHidden(hidden);
    }
}

} // namespace

ClientScroller::ClientScroller(QWidget& window, Painter paint) : QScrollArea(&window) {
    auto* client = new ScrolledClient(std::move(paint));
    client->setMinimumSize(window.size());
    takeControls(window, *client, *this);
    setFrameShape(QFrame::NoFrame);
    setFocusPolicy(Qt::NoFocus);
    // A window the user makes larger than its layout shows a larger client, as it did before.
    setWidgetResizable(true);
    setWidget(client);
    show();
}

void ClientScroller::keyPressEvent(QKeyEvent* e) {
    e->ignore();
}

} // namespace platform
