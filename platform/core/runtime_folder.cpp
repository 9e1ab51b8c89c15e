/*
 * Builds Japanese refusal messages for entries that are not the user's own, and finds the user's
 * private folder. runtimeFolder prefers an absolute, existing $XDG_RUNTIME_DIR and falls back to a
 * per-uid folder in the temporary directory. privateFolder creates it owner-only, then lstat's it
 * through notOwnEntry, which tests for a link, then type, owner and, for folders, group and other
 * permission bits.
 */
#include "platform/core/runtime_folder.h"

#include <QDir>
#include <QFile>

#include <cerrno>
#include <unistd.h>

namespace platform {
namespace {

QString refused(const QString& path, const QString& because) {
    return QStringLiteral("　　%1 は%2ため、起動できません。").arg(path, because);
}

QString typeName(mode_t type) {
    switch (type) {
    case S_IFDIR:
        return QStringLiteral("フォルダ");
    case S_IFSOCK:
        return QStringLiteral("ソケット");
    default:
        return QStringLiteral("通常のファイル");
    }
}

} // namespace

QString notOwnEntry(const QString& path, const struct stat& status, mode_t type) {
    if (S_ISLNK(status.st_mode))
        return refused(path, QStringLiteral("シンボリックリンクである"));
    if ((status.st_mode & S_IFMT) != type)
        return refused(path, typeName(type) + QStringLiteral("ではない"));
    if (status.st_uid != ::geteuid())
        return refused(path, QStringLiteral("他のユーザーのものである"));
    // Any of the 077 bits counts, so 0710 is refused as well as 0777.
    if (type == S_IFDIR && (status.st_mode & 077) != 0)
        return refused(path, QStringLiteral("他のユーザーも入れる"));
    return {};
}

QString notOwnEntryAt(const QString& path, mode_t type) {
    struct stat status {};
    if (::lstat(QFile::encodeName(path).constData(), &status) != 0)
        return {};
    return notOwnEntry(path, status, type);
}

RuntimeFolder privateFolder(const QString& path) {
    const QByteArray name = QFile::encodeName(path);
    // An existing folder passes here because mkdir gives EEXIST without applying the mode; the
    // checks below judge it.
    if (::mkdir(name.constData(), 0700) != 0 && errno != EEXIST)
        return {{}, refused(path, QStringLiteral("作れない"))};
    struct stat status {};
    if (::lstat(name.constData(), &status) != 0)
        return {{}, refused(path, QStringLiteral("調べられない"))};
    if (QString why = notOwnEntry(path, status, S_IFDIR); !why.isEmpty())
        return {{}, why};
    return {path, {}};
}

RuntimeFolder runtimeFolder() {
    const QString runtime = qEnvironmentVariable("XDG_RUNTIME_DIR");
    // A relative path is to be ignored, as if the variable were not set.
    if (!runtime.isEmpty() && !QDir::isRelativePath(runtime) && QFile::exists(runtime))
        return privateFolder(runtime);
    return privateFolder(QDir::tempPath() + QStringLiteral("/veldor-") +
                         QString::number(::geteuid()));
}

} // namespace platform
