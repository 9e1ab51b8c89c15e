#pragma once

#include "memo/core/memo_list.h"
#include "memo/core/memo_program.h"

#include "platform/core/file_writer.h"
#include "platform/core/messages.h"

#include <QDateTime>
#include <QString>
#include <QStringView>

namespace memo {

// "登録": saves the memos and options over the file as it is now. Where another program saved
// it since it was last read or saved here, its memos and options are merged with these
// (mergeMemos, mergeOptions), asking which to keep where both changed one memo; a file that did
// not read whole is kept as a copy first and the user told where. CycleTicks is taken from the
// seconds text as by SaveMemoFile. On success the list, the options and what was read are
// what the file now holds; otherwise they stay as they were, and the error is ready for a
// message box titled "エラー".
platform::WriteResult SaveMemos(const MemoProgram& program, const QString& path, int left, int top,
                                QStringView secondsText, MemoState& state,
                                platform::Messages& messages, const QDateTime& now);

} // namespace memo
