#pragma once

#include "apps/tabslip/run_mode.h"

#include <QPoint>

namespace tabslip {

// The reference point of the mouse test (MouseRefX, MouseRefY), in client twips. It is set to
// 0, 0 at start and after the memo window has started, and never to anything else.
inline constexpr QPoint MouseRef{0, 0};

enum class MouseOutcome {
    Ignore,       // the movement does not count
    MoveToCorner, // wandering is on: the window goes to the screen's top-left corner
    EndProgram,
};

// What a movement of the pointer to `twips` over the memo window's own surface does. Only a
// movement off both lines through the reference point counts, and the settings mode ignores
// them all. `wanderOn` is the WanderOn flag (1 on).
MouseOutcome mouseMoveOutcome(RunMode mode, QPoint twips, QPoint reference, qint16 wanderOn);

} // namespace tabslip
