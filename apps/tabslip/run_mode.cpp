/*
 * Reads the start switch from the command line and tells which modes go on to open windows.
 */
#include "apps/tabslip/run_mode.h"

namespace tabslip {

RunMode runModeFor(const QString& commandLine) {
    qsizetype first = 0;
    while (first < commandLine.size() && commandLine[first] == u' ')
        ++first;
    // At most two characters after the blanks: "/c:99" gives "/c", and a line of blanks only gives
    // an empty head.
    const QStringView head = QStringView(commandLine).sliced(first).left(2);
    if (head == u"/S" || head == u"/s")
        return RunMode::Show;
    if (head == u"/C" || head == u"/c")
        return RunMode::Settings;
    if (head == u"/P" || head == u"/p")
        return RunMode::Preview;
    return head.isEmpty() ? RunMode::NoSwitch : RunMode::OtherSwitch;
}

bool opensWindows(RunMode mode) {
    return mode == RunMode::Show || mode == RunMode::Settings;
}

} // namespace tabslip
