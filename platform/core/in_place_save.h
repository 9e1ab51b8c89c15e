#pragma once

#include "platform/core/file_writer.h"

#include <QByteArray>
#include <QDateTime>
#include <QList>
#include <QString>

#include <chrono>
#include <functional>

namespace platform {

// Writes `size` bytes at the start of an open file; false, with errno set, when not all of
// them were written. Tests hand in one that gives up part way, as a full disk does.
using WriteAt = std::function<bool(int fd, const char* data, qint64 size)>;
bool writeAllAt(int fd, const char* data, qint64 size);

// How long a save waits for another program's save in place to end. Such a save takes a
// moment; a holder that takes longer is stopped or hung, and the window must not freeze.
constexpr std::chrono::milliseconds InPlaceLockWait{2000};

// Saves over a file that cannot be replaced whole (its folder takes no new file, the file
// itself may be written): the old content and the new one are first kept in `keepFolder` and
// synced, the new content is written, synced and read back, and only then is the kept copy
// removed. When the write fails, the old content is put back; when the program is killed
// meanwhile, the next start puts it back (restoreInterruptedSaves). A save of the same file
// that an earlier kill cut short is finished first, the same way; where its kept copy is
// damaged or the file was changed since, the copy is set aside and this save fails, saying
// where the copy is.
WriteResult writeInPlace(const QString& path, const QByteArray& bytes, const QString& keepFolder,
                         const WriteAt& write = writeAllAt);

// A save in place that a kill or a failure left unfinished, and what became of it.
struct InterruptedSave {
    enum class Outcome {
        Finished,     // the file had been written whole: nothing to do
        Restored,     // the file had the old content put back
        ChangedSince, // the file was changed after the save: left as it is, the old content kept
        NotRestored,  // the file could not be given the old content: kept
        DamagedCopy,  // the kept copy did not match what was kept: set aside
    };
    Outcome outcome;
    QString path;     // the file saved; empty when a damaged copy does not say
    QString keptCopy; // where the old content (or the damaged copy) lies; empty when restored

    bool operator==(const InterruptedSave&) const = default;
};

// Puts back the old content of every file whose save in place was cut short, where the file
// is provably what that save left: the old content or a mix of the old and the new one. A file
// changed since is left as it is, and its old content kept as a copy (named as keepCopy names
// it, from `now`); a damaged record is set aside. A save that had written its file whole is left
// as it is and not listed; a save going on in another program at this moment is left alone.
QList<InterruptedSave> restoreInterruptedSaves(const QString& keepFolder, const QDateTime& now);

} // namespace platform
