#pragma once

#include <QString>

namespace platform {

// Whether any top-level window on the X display carries exactly this title: the window
// manager's client list and the root window's children are asked, so it works with and
// without a window manager. A window's title is its _NET_WM_NAME, or WM_NAME when it has
// none. False when the program does not run on X11 or no X server answers.
bool topLevelWindowExists(const QString& exactTitle);

} // namespace platform
