#pragma once

#include <QFont>
#include <QString>

namespace platform {

// Maps the face names the windows ask for ("ＭＳ 明朝", "ＭＳ ゴシック", "ＭＳ Ｐゴシック",
// "System") to the IPA faces. Called once at start-up.
void installFontSubstitutions();

// A font of the given face and point size (sizes such as 10.2 are kept).
QFont vbFont(const QString& face, double points, bool bold = false, bool italic = false);

namespace faces {
inline const QString Mincho = QStringLiteral("ＭＳ 明朝");
inline const QString Gothic = QStringLiteral("ＭＳ ゴシック");
inline const QString PGothic = QStringLiteral("ＭＳ Ｐゴシック");
inline const QString System = QStringLiteral("System");
} // namespace faces

} // namespace platform
