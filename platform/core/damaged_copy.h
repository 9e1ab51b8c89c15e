#pragma once

#include "platform/core/file_bytes.h"

#include <QByteArray>
#include <QDateTime>
#include <QSet>
#include <QString>

namespace platform {

// A byte-identical copy of a file, or why none could be made.
struct KeptCopy {
    QString path; // empty when no copy was made
    QString error;
};

// Writes the bytes as NAME.yyyyMMdd-hhmmss.bak beside the file at `path` or, where that folder
// cannot be written, in the user's state folder. A name already taken is never replaced: "-2",
// "-3", ... go before ".bak".
KeptCopy keepCopy(const QString& path, const QByteArray& bytes, const QDateTime& now);

// What a save may do with the file it is about to replace.
struct BeforeReplace {
    QString notice; // to tell the user before saving, titled "メッセージ"; empty: nothing to tell
    QString error; // why the save must not go on, titled "エラー"; empty: it may
    bool mayReplace() const { return error.isEmpty(); }
};

// A file that did not read whole is kept as a copy before the first save replaces it, and the
// user is told where; each damaged content once, however often the save is tried. A file that
// could not be read at all cannot be kept, so it is never replaced.
class DamagedCopies {
public:
    BeforeReplace beforeReplacing(const QString& path, const FileBytes& file, ReadStatus status,
                                  const QDateTime& now);
    // The program wrote these bytes to `path` itself, and a save over them keeps every line of
    // them, though they do not read whole: they need no copy.
    void wroteKeepingEveryLine(const QString& path, const QByteArray& bytes);

private:
    static QByteArray keyOf(const QString& path, const QByteArray& bytes);

    QSet<QByteArray> kept_; // the path and a digest of each content kept
};

} // namespace platform
