#pragma once

#include <QString>
#include <QtGlobal>

namespace tabslip {

// The switch the program was started with.
enum class RunMode : qint16 {
    NoSwitch = 0,     // an empty command line, or blanks only
    Show = 1,         // "/S": the memo window
    Settings = 2,     // "/C": the memo window and the settings window
    OtherSwitch = -1, // anything else
    Preview = 3,      // "/P": has no window of its own here, so it ends like any other switch
};

// The mode for the program's arguments joined by blanks: only the first two characters after
// the leading blanks count, so "/C:1234" is "/C".
RunMode runModeFor(const QString& commandLine);

// Only the show and the settings switch open a window; every other start ends at once.
bool opensWindows(RunMode mode);

} // namespace tabslip
