/*
 * Runs one timer tick of the memo window: cycling to the next memo, then wandering. TickCounters
 * carries the counts and directions between ticks. Wandering draws two random numbers on every
 * tick; they size the step on each axis and, every wanderDrawTicks ticks, decide which axis
 * directions flip. A step that would leave the screen leaves that axis where it was.
 */
#include "memo/core/memo_ticker.h"

#include "platform/core/numbers.h"

namespace memo {
namespace {

double roundedIf(bool round, double value) {
    return round ? platform::roundHalfEven(value) : value;
}

void drawDirections(const MemoProgram& program, TickCounters& counters, double r1, double r2) {
    if (program.wanderFlip == WanderFlip::AtMostOneAxis) {
        if (r1 > 0.5)
            counters.WanderDirX = qint16(-counters.WanderDirX);
        else if (r2 > 0.5)
            counters.WanderDirY = qint16(-counters.WanderDirY);
        return;
    }
    if (r1 > 0.5)
        counters.WanderDirX = qint16(-counters.WanderDirX);
    if (r2 > 0.5)
        counters.WanderDirY = qint16(-counters.WanderDirY);
}

// An axis that would leave the screen stays where it was; the direction is kept.
double withinScreen(double from, double to, double extent, double screenExtent) {
    // This covers both edges, a negative position or the far edge past the screen's extent.
    return to < 0 || to + extent > screenExtent ? from : to;
}

QPointF wander(const MemoProgram& program, TickCounters& counters, platform::Random& random,
               const QRectF& window, const QSizeF& screen) {
    const double left = roundedIf(program.roundsLeft, window.left());
    // The top is always rounded, while the left is rounded only when the program says so.
    const double top = platform::roundHalfEven(window.top());
    // Both numbers are drawn on every tick, even one without a flip, so the random sequence
    // advances by two per tick.
    const double r1 = random.next();
    const double r2 = random.next();
    // Steps range from 0 to 20 twips. Example: r1 = 0.37 gives 7.4, rounded to 7 where steps are
    // rounded.
    const double dx = roundedIf(program.roundsSteps, 20 * r1);
    const double dy = roundedIf(program.roundsSteps, 20 * r2);
    // The same draws that sized this step decide the flip. At 100 ticks of 50 ms, a draw happens
    // every 5 s.
    if (++counters.WanderCounter >= program.wanderDrawTicks) {
        drawDirections(program, counters, r1, r2);
        counters.WanderCounter = 0;
    }
    return {withinScreen(left, left + dx * counters.WanderDirX, window.width(), screen.width()),
            withinScreen(top, top + dy * counters.WanderDirY, window.height(), screen.height())};
}

} // namespace

TickOutcome TimerTick(const MemoProgram& program, MemoState& state, TickCounters& counters,
                      bool minimised, platform::Random& random, const QRectF& window,
                      const QSizeF& screen) {
    TickOutcome outcome;
    if (minimised)
        return outcome;
    // The counter advances only while cycling is on, because `&&` stops first. Example: 40 ticks
    // at 50 ms steps the memo every 2 s.
    if (state.Options.CycleOn == 1 && ++counters.CycleCounter >= state.Options.CycleTicks) {
        stepToNextMemo(state);
        outcome.display = true;
        counters.CycleCounter = 0;
    }
    if (state.Options.WanderOn == 1)
        outcome.moveTo = wander(program, counters, random, window, screen);
    return outcome;
}

void stepToNextMemo(MemoState& state) {
    ++state.MemoCurrent;
    // With an empty list the index becomes 1 on each step.
    if (state.MemoCurrent > state.List.MemoCount)
        state.MemoCurrent = 1;
}

bool timerEnabled(const MemoOptions& options) {
    // Only -1 on both options stops the timer; any other value, such as 0, leaves it running.
    return !(options.CycleOn == -1 && options.WanderOn == -1);
}

void seedAtStartUp(const MemoProgram& program, platform::Random& random, const QDateTime& now) {
    // Without seeding, the generator keeps its starting state, so each run wanders the same way.
    if (program.seedsRandom)
        random.seed(quint64(now.toMSecsSinceEpoch()));
}

} // namespace memo
