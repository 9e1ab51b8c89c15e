#pragma once

#include "platform/core/runtime_folder.h"

#include <QString>

#include <memory>

namespace platform {

class Messages;

// A lock file held with flock() for the life of the object, so that of two copies of a program
// started at the same moment only one holds it. It is taken without waiting.
class InstanceLock {
public:
    enum class State {
        Held,          // this object holds the lock
        HeldByAnother, // a running copy holds it
        Refused,       // a link or another user's file stands in its place
        Unlocked,      // the file could not be opened: that proves no running copy
    };

    // The lock file `path`, made owner-only when missing; never through a link.
    explicit InstanceLock(const QString& path);
    ~InstanceLock();
    InstanceLock(const InstanceLock&) = delete;
    InstanceLock& operator=(const InstanceLock&) = delete;

    State state() const { return state_; }
    // Why the lock was refused, as a message for the user; empty unless refused.
    const QString& refusal() const { return refusal_; }

private:
    int fd_ = -1;
    State state_ = State::Unlocked;
    QString refusal_;
};

// The lock `name`.lock in the user's runtime folder, for a program that runs once per user.
// Null when the program is to end: a copy started at the same moment holds the lock, or the
// user was told why the lock cannot be trusted.
std::unique_ptr<InstanceLock> userLock(const QString& name, Messages& messages,
                                       const RuntimeFolder& runtime = runtimeFolder());

} // namespace platform
