#include "memo/core/memo_file_watch.h"

#include <QFileInfo>

namespace memo {
namespace {

constexpr int SettleMs = 50;

} // namespace

MemoFileWatch::MemoFileWatch(const QString& path, QObject* parent)
    : QObject(parent), path_(QFileInfo(path).absoluteFilePath()) {
    settle_.setSingleShot(true);
    settle_.setInterval(SettleMs);
    connect(&settle_, &QTimer::timeout, this, &MemoFileWatch::changed);
    connect(&watcher_, &QFileSystemWatcher::fileChanged, this, &MemoFileWatch::noticed);
    connect(&watcher_, &QFileSystemWatcher::directoryChanged, this, &MemoFileWatch::noticed);
    watcher_.addPath(QFileInfo(path_).absolutePath());
    if (QFileInfo::exists(path_))
        watcher_.addPath(path_);
}

// A replaced or removed file drops out of the watch; the file now under the name is taken in.
void MemoFileWatch::noticed() {
    if (!watcher_.files().contains(path_) && QFileInfo::exists(path_))
        watcher_.addPath(path_);
    settle_.start();
}

} // namespace memo
