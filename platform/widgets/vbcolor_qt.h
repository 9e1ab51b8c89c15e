#pragma once

#include "platform/core/vbcolor.h"

#include <QColor>

namespace platform {

// The colour a widget paints with; system colours come from the application's palette.
QColor toQColor(VbColor color);
VbColor fromQColor(const QColor& color);

} // namespace platform
