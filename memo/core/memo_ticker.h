#pragma once

#include "memo/core/memo_list.h"
#include "memo/core/memo_program.h"

#include "platform/core/random.h"

#include <QDateTime>
#include <QPointF>
#include <QRectF>
#include <QSizeF>

#include <optional>

namespace memo {

// The memo window's own counters; a fresh value is the state at start-up.
struct TickCounters {
    qint16 CycleCounter = 0;
    qint16 WanderCounter = 0;
    qint16 WanderDirX = 1;
    qint16 WanderDirY = 1;
};

// What one timer tick asks of the memo window.
struct TickOutcome {
    bool display = false;          // show memo MemoCurrent (DisplayMsg)
    std::optional<QPointF> moveTo; // new left and top in twips
};

// One tick of the memo window's timer: cycling, then wandering. `window` is the window's
// frame in twips, `screen` the screen's size in twips. A minimised window does nothing.
TickOutcome TimerTick(const MemoProgram& program, MemoState& state, TickCounters& counters,
                      bool minimised, platform::Random& random, const QRectF& window,
                      const QSizeF& screen);

// The next memo, back to 1 after the last (a click on the calendar program's pop-up).
void stepToNextMemo(MemoState& state);

// The timer runs unless both cycling and wandering are off.
bool timerEnabled(const MemoOptions& options);

// The calendar program seeds from the clock at every start of its pop-up; the memo program
// never does, so its wandering repeats at every run.
void seedAtStartUp(const MemoProgram& program, platform::Random& random, const QDateTime& now);

} // namespace memo
