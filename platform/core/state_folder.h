#pragma once

#include <QString>

namespace platform {

// The user's own folder for what the programs keep beside the data files: copies of files
// that could not be read whole, and the old content of a file while it is saved in place.
// $XDG_STATE_HOME/veldor, else ~/.local/state/veldor; made (owner only) when missing. Empty
// when it cannot be made.
QString stateFolder();

} // namespace platform
