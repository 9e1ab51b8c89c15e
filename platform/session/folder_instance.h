#pragma once

#include "platform/core/instance_lock.h"

#include <QObject>
#include <QString>

#include <optional>

class QSocketNotifier;

namespace platform {

class Messages;

// One running copy of a program per folder. The first copy started in a folder holds a lock
// keyed on the folder and listens beside it; a later copy finds the lock taken, asks the first
// to come forward and ends.
class FolderInstance : public QObject {
    Q_OBJECT
public:
    enum class Role {
        First,   // the folder is this copy's
        Later,   // another copy runs in the folder
        Refused, // the lock or its socket is not the user's own
    };
    enum class Forward { Answered, NotAnswering, Refused };

    // `runtimeFolder` holds the lock and the socket: by default the user's own runtime folder.
    FolderInstance(const QString& program, const QString& folder,
                   const QString& runtimeFolder = QString());
    ~FolderInstance() override;

    Role role() const { return role_; }
    const QString& folder() const { return folder_; }
    // Why the copy may not start, as a message for the user; empty unless refused.
    const QString& refusal() const { return refusal_; }

    // For a later copy: asks the first to bring its window to the front, waiting at most
    // `timeoutMs` for its answer (it may still be starting).
    Forward askFirstToComeForward(int timeoutMs = 5000);

signals:
    // A later copy asked this one to come forward.
    void comeForwardAsked();

private:
    void take(const QString& program, const QString& folder, const QString& runtimeFolder);
    void refuse(const QString& why);
    void listen();
    void acceptCallers();

    QString folder_;
    Role role_ = Role::Refused;
    QString refusal_;
    QString socketPath_;
    std::optional<InstanceLock> lock_;
    int listener_ = -1;                  // the socket this copy listens on, -1 when it does not
    QSocketNotifier* waiting_ = nullptr; // a later copy waits to be taken
};

// The start of a copy that runs once per folder: true when it is the first and goes on.
// Otherwise the first copy was asked to come forward, or the user is told why this copy ends.
bool startsFirstInFolder(FolderInstance& instance, Messages& messages, int answerTimeoutMs = 5000);

} // namespace platform
