#pragma once

#include <QWidget>

namespace platform {

// Whether the user may drag a window's borders. A fixed window keeps the size the program
// gives it, and window managers then draw no maximise button on it either.
enum class Sizing { Fixed, ByUser };

// Makes a widget a top-level window whose title bar carries the given buttons
// (Qt::WindowSystemMenuHint, Qt::WindowMinimizeButtonHint, Qt::WindowCloseButtonHint) and
// never a maximise button; `extra` adds further hints such as Qt::WindowStaysOnTopHint.
void setWindowFrame(QWidget& window, Sizing sizing, Qt::WindowFlags buttons,
                    Qt::WindowFlags extra = {});

// True for a window set up as Sizing::Fixed.
bool isFixedSize(const QWidget& window);

} // namespace platform
