#pragma once

#include "platform/core/messages.h"

#include <QString>
#include <QStringView>

#include <functional>

namespace platform {

// What a start does about saves that a kill cut short: every file whose save in place was
// interrupted gets its old content back where it provably is what that save left, and the user
// is told which (or, where it was changed since or could not be put back, where the old content
// lies; where the kept copy was damaged, where it was set aside); then the stale scratch files of
// the program's own data files in `folder` (those `isDataFile` accepts) are removed.
void recoverInterruptedSaves(Messages& messages, const QString& keepFolder, const QString& folder,
                             const std::function<bool(QStringView name)>& isDataFile);

} // namespace platform
