#pragma once

#include "platform/textfile.h"

#include <QByteArray>
#include <QList>
#include <QString>

#include <functional>

namespace platform {

// Writes `size` bytes at the start of an open file; false, with errno set, when not all of
// them were written. Tests hand in one that gives up part way, as a full disk does.
using WriteAt = std::function<bool(int fd, const char* data, qint64 size)>;
bool writeAllAt(int fd, const char* data, qint64 size);

// Saves over a file that cannot be replaced whole (its folder takes no new file, the file
// itself may be written): the old content is first kept in `keepFolder` and synced, the new
// content is written, synced and read back, and only then is the kept copy removed. When the
// write fails, the old content is put back; when the program is killed meanwhile, the next
// start puts it back (restoreInterruptedSaves).
WriteResult writeInPlace(const QString& path, const QByteArray& bytes, const QString& keepFolder,
                         const WriteAt& write = writeAllAt);

// A save in place that a kill or a failure left unfinished.
struct InterruptedSave {
    QString path;     // the file saved
    QString keptCopy; // where its old content still lies when it could not be put back, else empty

    bool operator==(const InterruptedSave&) const = default;
};

// Puts back the old content of every file whose save in place was cut short, and says which
// files it found. A save that had written its file whole is left as it is and not listed; a
// save going on in another program at this moment is left alone.
QList<InterruptedSave> restoreInterruptedSaves(const QString& keepFolder);

} // namespace platform
