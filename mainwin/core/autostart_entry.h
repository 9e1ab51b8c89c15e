#pragma once

#include "platform/core/file_writer.h"

#include <QByteArray>
#include <QString>

namespace mainwin {

// Where the login entry of the memo program goes and the launcher it starts.
struct AutostartPlace {
    QString entry;    // .../autostart/tabslip.desktop
    QString launcher; // veldor-launch, by its full path
};

// The entry in the user's autostart folder: $XDG_CONFIG_HOME when it is an absolute path, or
// else ~/.config; the launcher beside the program.
AutostartPlace autostartPlaceFor(const QString& home, const QString& xdgConfigHome,
                                 const QString& programFolder);
// The same for this process's home, environment and program.
AutostartPlace autostartPlace();

// Starts Tabslip with "/S" through `launcher`, so that it keeps its memos in the user's data
// folder. TryExec makes a desktop skip the entry once the program is removed.
QByteArray autostartEntryText(const QString& launcher);

enum class AutostartState {
    Absent,
    Ours,    // written by autostartEntryText: it carries the marker
    Foreign, // the user's own entry, or one that is not a plain file
};
AutostartState autostartState(const QString& entry);

// Writes the entry; an entry this program did not write is never replaced.
platform::WriteResult enableAutostart(const AutostartPlace& place);
// Removes the entry when this program wrote it; anything else there stays.
platform::WriteResult disableAutostart(const AutostartPlace& place);

} // namespace mainwin
