/*
 * Maps a pointer movement over the memo window to what the module should do.
 */
#include "apps/tabslip/mouse_rule.h"

namespace tabslip {

MouseOutcome mouseMoveOutcome(RunMode mode, QPoint twips, QPoint reference, qint16 wanderOn) {
    if (mode == RunMode::Settings)
        return MouseOutcome::Ignore;
    // With the reference at 0, 0, a move to (0, 500) is ignored, and so is (300, 0).
    if (twips.x() == reference.x() || twips.y() == reference.y())
        return MouseOutcome::Ignore;
    return wanderOn == 1 ? MouseOutcome::MoveToCorner : MouseOutcome::EndProgram;
}

} // namespace tabslip
