#pragma once

#include "platform/core/faces.h"

#include <QFont>
#include <QString>

namespace platform {

// Maps the face names the windows ask for ("ＭＳ 明朝", "ＭＳ ゴシック", "ＭＳ Ｐゴシック",
// "System") to the IPA faces. Called once at start-up.
void installFontSubstitutions();

// A font of the given face and point size (sizes such as 10.2 are kept).
QFont vbFont(const QString& face, double points, bool bold = false, bool italic = false);

} // namespace platform
