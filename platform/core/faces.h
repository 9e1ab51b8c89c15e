#pragma once

#include <QString>

// The face names the windows ask for; platform/fonts.h maps them to the installed faces.
namespace platform::faces {

inline const QString Mincho = QStringLiteral("ＭＳ 明朝");
inline const QString Gothic = QStringLiteral("ＭＳ ゴシック");
inline const QString PGothic = QStringLiteral("ＭＳ Ｐゴシック");
inline const QString System = QStringLiteral("System");

} // namespace platform::faces
