#pragma once

#include <QString>

namespace platform {

// Stands for a file that is a device, pipe or socket where failureCause takes an error number.
constexpr int NotRegularFile = -1;

// Why a file operation failed, in Japanese, from the system's error number: no space, no
// permission, a folder, not a regular file, a read-only filesystem, or any other by its number.
QString failureCause(int error);

} // namespace platform
