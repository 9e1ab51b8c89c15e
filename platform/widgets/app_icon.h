#pragma once

#include <QIcon>
#include <QString>

namespace platform {

// The program's icon from the desktop's icon theme, where the package installed it, or else
// the copy built into the program (a program run from its build tree, or a theme Qt cannot
// read).
QIcon programIcon(const QString& name);

// Gives every window of the program its icon for title bars and task bars; called once at
// start-up.
void setProgramIcon(const QString& name);

} // namespace platform
