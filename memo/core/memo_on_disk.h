#pragma once

#include "memo/core/memo_list.h"
#include "memo/core/memo_program.h"

#include "platform/core/file_bytes.h"

#include <QString>

namespace memo {

// TABSLIP.DEF as one read of it found it.
struct MemoFileNow {
    platform::FileBytes file;
    platform::ReadStatus status = platform::ReadStatus::Missing;
    MemoList list;
    MemoOptions options;

    // Whole, so that its memos can be merged with; a damaged file's defaults cannot.
    bool readWhole() const {
        return status == platform::ReadStatus::Whole || status == platform::ReadStatus::BlankTail;
    }
};

MemoFileNow readMemoFileNow(const MemoProgram& program, const QString& path);

// True when the file at `path` no longer holds what `before` found: another program saved it
// while this one was asking the user something.
bool changedSince(const QString& path, const platform::FileBytes& before);

} // namespace memo
