/*
 * Keeps a byte-identical copy of a file before a save replaces it, and remembers which contents
 * have already been kept. keepCopy builds a stem from the file name and a second-level timestamp.
 * writeCopy asks freeName for the first untaken NAME.stamp.bak or NAME.stamp-N.bak and writes
 * there, first beside the file and then in the state folder. DamagedCopies::beforeReplacing turns
 * a read status into a notice or a refusal. It keys each kept content by path and digest, so each
 * content is copied once; wroteKeepingEveryLine adds such a key without making a copy.
 */
#include "platform/core/damaged_copy.h"

#include "platform/core/data_paths.h"
#include "platform/core/file_writer.h"
#include "platform/core/state_folder.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFileInfo>

namespace platform {
namespace {

// Caps the names tried: after .bak, -2.bak to -100.bak, then freeName gives up with an empty path.
constexpr int MaxTries = 100;

bool nameTaken(const QString& path) {
    const QFileInfo info(path);
    // A symbolic link that leads nowhere does not exist for QFileInfo, so isSymLink is asked too;
    // such a name still counts as taken.
    return info.exists() || info.isSymLink();
}

// The first name of NAME.stamp.bak, NAME.stamp-2.bak, ... that is not taken; empty if none.
QString freeName(const QString& folder, const QString& stem) {
    for (int n = 1; n <= MaxTries; ++n) {
        // For a stem S, n = 1 gives S.bak and n = 3 gives S-3.bak.
        const QString suffix = n == 1 ? QStringLiteral(".bak") : QStringLiteral("-%1.bak").arg(n);
        const QString candidate = dataFilePath(folder, stem + suffix);
        if (!nameTaken(candidate))
            return candidate;
    }
    return {};
}

// On success copy is replaced whole, which clears an earlier error. Otherwise only the first error
// is kept, so a failure beside the file is reported ahead of one in the state folder. When no free
// name is found, copy is left untouched.
bool writeCopy(const QString& folder, const QString& stem, const QByteArray& bytes,
               KeptCopy& copy) {
    const QString target = freeName(folder, stem);
    if (target.isEmpty())
        return false;
    const WriteResult written = writeFile(target, bytes);
    if (written.ok)
        copy = {target, {}};
    else if (copy.error.isEmpty())
        copy.error = written.error;
    return written.ok;
}

} // namespace

KeptCopy keepCopy(const QString& path, const QByteArray& bytes, const QDateTime& now) {
    const QFileInfo info(path);
    const QString stem =
        info.fileName() + QLatin1Char('.') + now.toString(QStringLiteral("yyyyMMdd-hhmmss"));
    KeptCopy copy;
    if (writeCopy(info.absolutePath(), stem, bytes, copy))
        return copy;
    // Made only when the folder beside the file cannot take the copy.
    const QString state = stateFolder();
    if (!state.isEmpty())
        writeCopy(state, stem, bytes, copy);
    // No free name in either folder, or no state folder, leaves neither a path nor an error, so a
    // general reason is set.
    if (copy.path.isEmpty() && copy.error.isEmpty())
        copy.error = QStringLiteral("コピーを置く場所がありません。");
    return copy;
}

QByteArray DamagedCopies::keyOf(const QString& path, const QByteArray& bytes) {
    // The path's UTF-8, a NUL and the SHA-256 of the content: the same bytes under another path,
    // or other bytes under the same path, give another key.
    return path.toUtf8() + '\0' + QCryptographicHash::hash(bytes, QCryptographicHash::Sha256);
}

void DamagedCopies::wroteKeepingEveryLine(const QString& path, const QByteArray& bytes) {
    kept_.insert(keyOf(path, bytes));
}

BeforeReplace DamagedCopies::beforeReplacing(const QString& path, const FileBytes& file,
                                             ReadStatus status, const QDateTime& now) {
    const QString name = QDir::toNativeSeparators(path);
    // Unreadable bytes cannot be copied, so the save is refused with an error and no notice.
    if (status == ReadStatus::Unreadable)
        return {{}, QStringLiteral("ファイル %1 を読めないため、上書きしませんでした。").arg(name)};
    // Missing, Whole and BlankTail lose nothing when replaced.
    if (status != ReadStatus::Damaged)
        return {};
    const QByteArray key = keyOf(path, file.bytes);
    // Already kept, or written by this program: a repeated save makes no second copy and gives no
    // second notice.
    if (kept_.contains(key))
        return {};
    const KeptCopy copy = keepCopy(path, file.bytes, now);
    if (copy.path.isEmpty())
        return {{},
                QStringLiteral("ファイル %1 の一部を読めませんでした。元のファイルを残せないため、"
                               "上書きしませんでした。\n%2")
                    .arg(name, copy.error)};
    // The key is added only after a copy succeeded, so a failed copy is tried again on the next
    // save.
    kept_.insert(key);
    return {QStringLiteral("ファイル %1 の一部を読めませんでした。\n上書きする前に、元のファイルを "
                           "%2 に残しました。")
                .arg(name, QDir::toNativeSeparators(copy.path)),
            {}};
}

} // namespace platform
