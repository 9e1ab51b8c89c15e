#pragma once

#include "platform/messages.h"

#include <QString>
#include <QStringView>

#include <functional>

namespace platform {

// What a start does about saves that a kill cut short: every file whose save in place was
// interrupted gets its old content back, and the user is told which (or, where it could not be
// put back, where the old content lies); then the stale scratch files of the program's own
// data files in `folder` (those `isDataFile` accepts) are removed.
void recoverInterruptedSaves(Messages& messages, const QString& keepFolder, const QString& folder,
                             const std::function<bool(QStringView name)>& isDataFile);

} // namespace platform
