#pragma once

#include "memo/core/memo_program.h"

#include <QString>

namespace memo {

// The environment variable that names the folder of the memo program's TABSLIP.DEF. The
// desktop launcher sets it to the data folder, so that the memos started from the menu are
// the calendar program's own; unset or empty, the drive root rule holds.
inline constexpr char MemoDirVariable[] = "TABSLIP_MEMO_DIR";

// Where the program keeps TABSLIP.DEF when its current directory is `currentDirectory`: the
// directory itself, or the mount point of its filesystem (the root of its drive) unless
// MemoDirVariable names a folder (relative to `currentDirectory`).
QString memoFilePath(const MemoProgram& program, const QString& currentDirectory);

// The same for the process's current directory.
QString memoFilePath(const MemoProgram& program);

} // namespace memo
