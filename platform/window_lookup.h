#pragma once

#include <QByteArrayView>
#include <QString>

#include <optional>

namespace platform {

// Whether any top-level window on the X display carries exactly this title: the window
// manager's client list and the root window's children are asked, so it works with and
// without a window manager. A window's title is its _NET_WM_NAME, or WM_NAME when it has
// none. False when the program does not run on X11 or no X server answers.
bool topLevelWindowExists(const QString& exactTitle);

// Text of an X property of type COMPOUND_TEXT: ASCII, Latin-1, JIS X 0201 kana, JIS X 0208,
// GB 2312, KS C 5601 and UTF-8 segments. nullopt for anything else.
std::optional<QString> decodeCompoundText(QByteArrayView bytes);

// A lock file held with flock() for the life of the object, so that of two copies of a
// program started at the same moment only one holds it. The file lies in $XDG_RUNTIME_DIR,
// else in the temporary folder with the user id in its name.
class InstanceLock {
public:
    explicit InstanceLock(const QString& name);
    // The lock file `name`.lock in `directory`.
    InstanceLock(const QString& name, const QString& directory);
    ~InstanceLock();
    InstanceLock(const InstanceLock&) = delete;
    InstanceLock& operator=(const InstanceLock&) = delete;

    // True when another holder has the lock. A lock file that cannot be opened at all proves
    // no running copy, so it does not keep the program from starting.
    bool heldByAnother() const { return heldByAnother_; }

private:
    void take(const QString& path);

    int fd_ = -1;
    bool heldByAnother_ = false;
};

} // namespace platform
