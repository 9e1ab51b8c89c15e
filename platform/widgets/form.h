#pragma once

#include "platform/core/vbcolor.h"

#include <QTimer>
#include <QWidget>

namespace platform {

class ClientScroller;
class WindowRegistry;

// A top-level window of the programs. The registry runs Load() once after creating it;
// closing it by its title bar unloads it (the registry destroys it) and raises Unloaded.
class Form : public QWidget {
    Q_OBJECT
public:
    explicit Form(QWidget* parent = nullptr);

    // Caption and client size in twips.
    void setCaption(const QString& caption) { setWindowTitle(caption); }
    QString caption() const { return windowTitle(); }
    void setClientSizeTwips(int width, int height);
    void moveTwips(int left, int top);
    // The client holds the window's layout at its full size, scrolled when the window opened
    // on a screen too small for it.
    int clientWidthTwips() const;
    int clientHeightTwips() const;
    QRect clientRect() const;
    // Where the client's top left lies in the window, moved when the client is scrolled.
    QPoint clientOrigin() const;
    // The outer frame's size and place in twips, title bar and borders included.
    int outerHeightTwips() const;
    int outerWidthTwips() const;
    int leftTwips() const;
    int topTwips() const;
    void setBackColor(VbColor c);

    void setRegistry(WindowRegistry* registry) { registry_ = registry; }
    // A window that fits itself to the screen keeps its size, and never scrolls, when it opens.
    void setScrollsWhenTooLarge(bool scrolls) { scrollsWhenTooLarge_ = scrolls; }

signals:
    void Unloaded();

protected:
    friend class WindowRegistry;
    virtual void Load() {}
    void closeEvent(QCloseEvent* e) override;
    // What the window draws on its client, below its controls.
    virtual void paintClient(QPainter&) {}
    void paintEvent(QPaintEvent* e) override;
    // A window opens wholly on the screen's free area, moved there when it is placed beyond it
    // and made smaller, its client scrolled, when the area cannot hold it.
    void showEvent(QShowEvent* e) override;
    void moveEvent(QMoveEvent* e) override;
    void resizeEvent(QResizeEvent* e) override;

private:
    // How long a window being framed stays unmoved before it is placed.
    static constexpr int SettlingMs = 200;

    void moveOntoScreen();
    void placeSettled();
    void scrollClient(QSize size);
    const QWidget& client() const;

    // Raises Unloaded unless it was raised already.
    void markUnloaded();

    WindowRegistry* registry_ = nullptr;
    ClientScroller* scroller_ = nullptr;
    bool scrollsWhenTooLarge_ = true;
    bool unloaded_ = false;
    // From showing until the window manager has put its frame around the window, whose size is
    // only then known, and the moves it makes meanwhile have settled.
    bool opening_ = false;
    QTimer settling_;
};

// Raises a shown window above the others and gives it the focus.
void bringToFront(QWidget& window);

} // namespace platform
