#pragma once

#include "memo/core/memo_list.h"
#include "memo/core/memo_program.h"
#include "memo/core/memo_questions.h"

#include <QString>

namespace memo {

// What became of the shown memos when the memo file changed on disk.
enum class FileFollow {
    Unchanged, // the file holds what was last read or saved here
    Kept,      // missing, damaged, or too many memos with the edits here: nothing changes, and
               // the next save says why
    Taken,     // no edits here since: the file's memos and options as they are
    Merged,    // edits here merged with the file's as a save merges them
};

// Brings the memos and options in line with the file as it is now, without writing it, so
// that the windows show what another program saved. Where both changed one memo the user is
// asked, and the file read again when it changed meanwhile. MemoCurrent and MemoSelected keep
// naming their memo where it is still there. Where it is gone, the memo window shows the memo
// now at its place (memo 1 past the end), and the editor selects nothing, so that no edit meant
// for the gone memo lands on another.
FileFollow followMemoFile(const MemoProgram& program, const QString& path, MemoState& state,
                          ConflictQuestions& questions);

} // namespace memo
