#pragma once

#include <QByteArrayView>
#include <QString>

#include <optional>

namespace platform {

// Whether any top-level window on the X display carries exactly this title: the window
// manager's client list and the root window's children are asked, so it works with and
// without a window manager. A window's title is its _NET_WM_NAME, or WM_NAME when it has
// none. False when the program does not run on X11 or no X server answers.
bool topLevelWindowExists(const QString& exactTitle);

// Text of an X property of type COMPOUND_TEXT: ASCII, Latin-1, JIS X 0201 kana, JIS X 0208,
// GB 2312, KS C 5601 and UTF-8 segments. nullopt for anything else.
std::optional<QString> decodeCompoundText(QByteArrayView bytes);

} // namespace platform
