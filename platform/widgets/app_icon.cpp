#include "platform/widgets/app_icon.h"

#include <QApplication>
#include <QDir>

namespace platform {

QIcon programIcon(const QString& name) {
    QIcon icon = QIcon::fromTheme(name);
    if (!icon.isNull())
        return icon;
    // Built in as PNG files in a few sizes: Qt draws SVG icons only with its SVG plugin.
    const QDir builtIn(QStringLiteral(":/icons/") + name);
    for (const QString& file : builtIn.entryList(QDir::Files))
        icon.addFile(builtIn.filePath(file));
    return icon;
}

void setProgramIcon(const QString& name) {
    QApplication::setWindowIcon(programIcon(name));
}

} // namespace platform
