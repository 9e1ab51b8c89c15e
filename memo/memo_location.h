#pragma once

#include "memo/memo_program.h"

#include <QString>

namespace memo {

// The mount point of the filesystem holding `directory`: the highest ancestor of its canonical
// path on the same device. The directory itself when it cannot be examined.
QString mountPointOf(const QString& directory);

// Where the program keeps TABSLIP.DEF when its current directory is `currentDirectory`.
QString memoFilePath(const MemoProgram& program, const QString& currentDirectory);

// The same for the process's current directory.
QString memoFilePath(const MemoProgram& program);

} // namespace memo
