#pragma once

#include "platform/window_lookup.h"

#include <QObject>
#include <QString>

class QLocalServer;

namespace platform {

// One running copy of a program per folder. The first copy started in a folder holds a lock
// keyed on the folder and listens beside it; a later copy finds the lock taken, asks the first
// to come forward and ends.
class FolderInstance : public QObject {
    Q_OBJECT
public:
    // `runtimeFolder` holds the lock and the socket: by default $XDG_RUNTIME_DIR, else the
    // temporary folder with the user id in the names.
    FolderInstance(const QString& program, const QString& folder,
                   const QString& runtimeFolder = QString());
    ~FolderInstance() override;

    // True for the first copy in the folder.
    bool isFirst() const { return !lock_.heldByAnother(); }

    // For a later copy: asks the first to bring its window to the front, waiting at most
    // `timeoutMs` for its answer (it may still be starting). True when it answered.
    bool askFirstToComeForward(int timeoutMs = 5000);

signals:
    // A later copy asked this one to come forward.
    void comeForwardAsked();

private:
    void listen();
    void answer();

    QString key_;
    QString socketPath_;
    InstanceLock lock_;
    QLocalServer* server_ = nullptr;
};

} // namespace platform
