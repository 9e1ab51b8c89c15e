#pragma once

#include <QDir>
#include <QTemporaryDir>

namespace testing {

// A fresh temporary folder as the process's current directory for as long as this lives;
// the previous current directory comes back afterwards.
class TemporaryCurrentDir {
public:
    TemporaryCurrentDir() { QDir::setCurrent(dir_.path()); }
    ~TemporaryCurrentDir() { QDir::setCurrent(previous_); }
    TemporaryCurrentDir(const TemporaryCurrentDir&) = delete;
    TemporaryCurrentDir& operator=(const TemporaryCurrentDir&) = delete;

    QString path() const { return dir_.path(); }
    QString filePath(const QString& name) const { return dir_.filePath(name); }

private:
    QString previous_ = QDir::currentPath();
    QTemporaryDir dir_;
};

} // namespace testing
