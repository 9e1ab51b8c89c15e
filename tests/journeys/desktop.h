#pragma once

#include <QImage>
#include <QProcess>
#include <QRect>
#include <QString>

#include <optional>

// What a person at the X display sees and does: windows found by title, the pointer and the
// keyboard driven through xdotool, the screen read back as pixels and the clipboard as text.
namespace journeys {

// openbox on the display, so that frames, stacking and focus behave as on a user's desktop.
class WindowManager {
public:
    ~WindowManager();
    // false when openbox did not take the screen within a few seconds.
    bool start();

private:
    QProcess process_;
};

// A top-level window as it stands on the screen. `scale` is the device pixels a logical pixel
// of the program takes (its QT_SCALE_FACTOR).
struct ScreenWindow {
    unsigned id = 0;
    QRect client; // the client area, in screen pixels
    double scale = 1;

    // The screen point of a place given in twips from the client area's top left corner.
    QPoint at(int leftTwips, int topTwips) const;
    // The middle of a control placed at these twips.
    QPoint middle(int left, int top, int width, int height) const;
    QRect area(int left, int top, int width, int height) const;
};

// The visible window titled exactly `title` (of process `pid` when given), once it shows.
std::optional<ScreenWindow> waitForWindow(const QString& title, qint64 pid = 0, double scale = 1);
// Whether a visible window with this title is there now.
bool windowShown(const QString& title, qint64 pid = 0);
// Its place now: windows move when a program fits them to their picture.
std::optional<QRect> clientArea(unsigned id);

void click(QPoint at, int button = 1);
void doubleClick(QPoint at);
// Keys as xdotool names them ("Return", "ctrl+a", "Down Down").
void keys(const QString& names);
void typeText(const QString& text);

QImage grab(QRect area);
// The share of the pixels of `image` within `tolerance` of `colour` in each channel.
double shareOfColour(const QImage& image, QRgb colour, int tolerance = 12);

// Ctrl+C in the focused control, and what it put on the clipboard (empty after a timeout).
QString copyFocusedText();
// Answers the message box titled `title` with `answer` (its default button: Return); false
// when no such box showed or it stayed. Its text cannot be read here: a message box's label
// on this platform is neither selectable nor copied with Ctrl+C.
bool answerMessage(const QString& title, qint64 pid = 0,
                   const QString& answer = QStringLiteral("Return"));

} // namespace journeys
