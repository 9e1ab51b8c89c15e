#pragma once

#include <QFile>
#include <QStringList>

#include <sys/inotify.h>
#include <unistd.h>

namespace testing {

// The files opened in one folder while an object of this lives, seen through inotify: what
// the code under test reads, without a seam of its own. A name opened twice is there twice.
class FileOpens {
public:
    // Closes are watched too: the kernel folds an event into an unread one just like it, and
    // opens of one file are told apart by the closes between them.
    explicit FileOpens(const QString& folder) : fd_(::inotify_init1(IN_NONBLOCK | IN_CLOEXEC)) {
        if (fd_ >= 0)
            watch_ =
                ::inotify_add_watch(fd_, QFile::encodeName(folder).constData(), IN_OPEN | IN_CLOSE);
    }
    ~FileOpens() {
        if (fd_ >= 0)
            ::close(fd_);
    }
    FileOpens(const FileOpens&) = delete;
    FileOpens& operator=(const FileOpens&) = delete;

    bool valid() const { return fd_ >= 0 && watch_ >= 0; }

    // The names opened since the last call.
    QStringList take() {
        QStringList names;
        alignas(inotify_event) char buffer[4096];
        for (ssize_t n; (n = ::read(fd_, buffer, sizeof buffer)) > 0;) {
            for (ssize_t at = 0; at < n;) {
                const auto* event = reinterpret_cast<const inotify_event*>(buffer + at);
                if ((event->mask & IN_OPEN) && event->len > 0)
                    names.append(QFile::decodeName(event->name));
                at += ssize_t(sizeof(inotify_event) + event->len);
            }
        }
        return names;
    }

private:
    int fd_;
    int watch_ = -1;
};

} // namespace testing
