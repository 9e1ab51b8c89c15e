#pragma once

#include <QString>

#include <sys/stat.h>

namespace platform {

// A folder for locks and sockets that only this user can enter, so that no other user can take
// a lock first or plant a link in it.
struct RuntimeFolder {
    QString path;
    // Why no such folder could be had, as a message for the user; empty when `path` is usable.
    QString refusal;
};

// $XDG_RUNTIME_DIR when it is set and exists; otherwise "veldor-<uid>" in the temporary
// folder, which every user shares.
RuntimeFolder runtimeFolder();

// `path`, made owner-only when missing, and checked: a real folder (no link) of this user that
// group and others cannot enter.
RuntimeFolder privateFolder(const QString& path);

// Why the entry `path`, of status `status`, is not this user's own entry of `type` (S_IFDIR,
// S_IFREG, S_IFSOCK), as a message for the user; empty when it is. A folder must also be closed
// to group and others.
QString notOwnEntry(const QString& path, const struct stat& status, mode_t type);

// The same for the entry at `path` itself, never following a link; empty when there is none.
QString notOwnEntryAt(const QString& path, mode_t type);

} // namespace platform
