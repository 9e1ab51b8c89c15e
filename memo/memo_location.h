#pragma once

#include "memo/memo_program.h"

#include <QString>

namespace memo {

// Where the program keeps TABSLIP.DEF when its current directory is `currentDirectory`: the
// directory itself, or the mount point of its filesystem (the root of its drive).
QString memoFilePath(const MemoProgram& program, const QString& currentDirectory);

// The same for the process's current directory.
QString memoFilePath(const MemoProgram& program);

} // namespace memo
