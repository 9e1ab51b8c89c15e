#pragma once

#include <QFileSystemWatcher>
#include <QObject>
#include <QString>
#include <QTimer>

namespace memo {

// Tells when the file at a path may have changed on disk: written in place, replaced by
// another file (as atomic saves do), removed or made anew. The folder is watched too, since a
// file put in place by a rename is a new file that the watch on the old one never sees. The
// several notices of one save come as one, a moment after the last.
class MemoFileWatch : public QObject {
    Q_OBJECT
public:
    explicit MemoFileWatch(const QString& path, QObject* parent = nullptr);

signals:
    void changed();

private:
    void noticed();

    QString path_;
    QFileSystemWatcher watcher_;
    QTimer settle_;
};

} // namespace memo
