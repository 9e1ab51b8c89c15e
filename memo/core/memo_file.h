#pragma once

#include "memo/core/memo_list.h"
#include "memo/core/memo_program.h"

#include "platform/core/file_bytes.h"
#include "platform/core/file_writer.h"

#include <QIODevice>
#include <QString>
#include <QStringList>
#include <QStringView>

namespace memo {

// What reading TABSLIP.DEF yields besides the list and the options.
struct MemoFileLoad {
    bool ok = false; // false: the file was missing or damaged and the defaults stand
    qint16 Left = 0; // memo window position, twips
    qint16 Top = 0;
    // Damaged for any defect but blank lines after the last memo, which are read past.
    platform::ReadStatus status = platform::ReadStatus::Missing;

    friend bool operator==(const MemoFileLoad&, const MemoFileLoad&) = default;
};

// Fills the list and the options from the file. Any failure gives the program's defaults:
// an empty list, cycling on with the default period, on top, the other options off, and the
// default position. Each memo's ReadFrom is its place in the file.
MemoFileLoad LoadMemoFile(const MemoProgram& program, const QString& path, MemoList& list,
                          MemoOptions& options);
MemoFileLoad LoadMemoFile(const MemoProgram& program, const platform::FileBytes& file,
                          MemoList& list, MemoOptions& options);
MemoFileLoad LoadMemoFile(const MemoProgram& program, QIODevice& device, MemoList& list,
                          MemoOptions& options);

// The lines of the file for the window position, the options and the memos.
QStringList memoFileLines(int left, int top, const MemoOptions& options, const MemoList& list);

// Sets CycleTicks from the editor's seconds text and writes the whole file. Refused, with the
// file untouched and CycleTicks unchanged, when the seconds text is not a whole number or its
// period does not fit the file. The error is ready for a message box titled "エラー".
platform::WriteResult SaveMemoFile(const MemoProgram& program, const QString& path, int left,
                                   int top, QStringView secondsText, const MemoList& list,
                                   MemoOptions& options);
platform::WriteResult SaveMemoFile(const MemoProgram& program, QIODevice& device, int left, int top,
                                   QStringView secondsText, const MemoList& list,
                                   MemoOptions& options);

// Writes the whole file with the options as they are, CycleTicks included.
platform::WriteResult writeMemoFile(const QString& path, int left, int top,
                                    const MemoOptions& options, const MemoList& list);

// A failed save as the user reads it, titled "エラー".
platform::WriteResult memoSaveFailure(const QString& why);

} // namespace memo
