/*
 * Converts between the seconds box and CycleTicks using the program's ticks per second.
 */
#include "memo/core/memo_seconds.h"

#include "platform/core/numbers.h"

namespace memo {

QString secondsBoxText(const MemoProgram& program, qint16 cycleTicks) {
    // Example: 18 ticks at 9 per second shows as 2 seconds.
    return platform::printedNumber(double(cycleTicks) / program.ticksPerSecond);
}

std::optional<qint16> cycleTicksFromSecondsBox(const MemoProgram& program, QStringView text) {
    const std::optional<qint16> seconds = platform::int16AtStart(text);
    if (!seconds || *seconds < 0 || *seconds > 60)
        return std::nullopt;
    // At most 60 × 20 = 1200, well inside qint16.
    return qint16(*seconds * program.ticksPerSecond);
}

SavedPeriod cycleTicksForSave(const MemoProgram& program, QStringView text) {
    const std::optional<qint16> seconds = platform::int16AtStart(text);
    if (!seconds)
        return {std::nullopt, QStringLiteral("点滅の秒数が整数ではありません。")};
    // Line 6 holds the period negated when cycling is off, so both signs must fit.
    const int ticks = *seconds * program.ticksPerSecond;
    if (ticks > 32767 || ticks < -32767)
        return {std::nullopt, QStringLiteral("点滅の秒数が大きすぎます。")};
    return {qint16(ticks), {}};
}

} // namespace memo
