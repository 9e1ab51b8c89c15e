#pragma once

#include <QWidget>

namespace platform {

// Makes `window` a window the owner opened: the window manager keeps it above its owner, also
// when the owner stays on top. It stays a window of its own in every other way: it outlives its
// owner and keeps the program running when the owner is closed.
void setOwner(QWidget& window, QWidget& owner);

// The window `window` was last given as owner, if it is still there.
QWidget* ownerOf(const QWidget& window);

} // namespace platform
