#pragma once

#include "memo/core/memo_program.h"

#include <QString>
#include <QStringView>

#include <optional>

namespace memo {

// The seconds box's text for a period: " 2", " 2.777778".
QString secondsBoxText(const MemoProgram& program, qint16 cycleTicks);

// The cycling box's reading of the seconds box: the new CycleTicks for a whole number of
// 0 to 60 seconds; nullopt otherwise, and the box is then rewritten from the unchanged period.
std::optional<qint16> cycleTicksFromSecondsBox(const MemoProgram& program, QStringView text);

// The save's reading of the seconds box: any whole number whose period fits the file, or
// the reason, in Japanese, why nothing may be saved.
struct SavedPeriod {
    std::optional<qint16> cycleTicks;
    QString error;
};
SavedPeriod cycleTicksForSave(const MemoProgram& program, QStringView text);

} // namespace memo
