#include "platform/core/state_folder.h"

#include <QDir>
#include <QFile>

namespace platform {

QString stateFolder() {
    QString base = qEnvironmentVariable("XDG_STATE_HOME");
    // A relative XDG path is to be ignored, as if it were not set.
    if (base.isEmpty() || QDir::isRelativePath(base))
        base = QDir::homePath() + QStringLiteral("/.local/state");
    const QString folder = base + QStringLiteral("/veldor");
    if (!QDir().mkpath(folder))
        return {};
    QFile::setPermissions(folder,
                          QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    return folder;
}

} // namespace platform
