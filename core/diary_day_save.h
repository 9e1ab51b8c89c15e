#pragma once

#include "core/veldor1.h"
#include "platform/core/file_writer.h"
#include "platform/core/messages.h"

#include <QDateTime>
#include <QString>

namespace core {

// Saves one day's text into the month file of ViewYear/ViewMonth in the current directory as
// the file is now, so that days saved there since it was read stay as they are. A file that did
// not read whole is kept as a copy first and the user told where; one that cannot be read is
// not replaced. On success DiaryTexts and DiaryMarks hold the file's days, the saved day with
// mark 1, or 0 when its text is empty; on failure nothing changes.
platform::WriteResult SaveDiaryDay(Veldor1& state, int day, const QString& text,
                                   platform::Messages& messages, const QDateTime& now);

} // namespace core
