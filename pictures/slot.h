#pragma once

#include <QtGlobal>

namespace platform {
class Clock;
}

namespace pictures {

// The picture slot 1..21 for a picture mode: the shown month (mode 1), its season (mode 2),
// the hour of the clock (mode 3) or the fixed picture (modes 4 and 5). 0 while no month is shown
// yet in modes 1 and 2, and for an unknown mode.
qint16 SelectPictureSlot(qint16 mode, qint16 viewMonth, const platform::Clock& clock);

} // namespace pictures
