#pragma once

#include <QDir>
#include <QFile>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>
#include <QTest>

// "a b c" as a list of words: lines of a list file in one short text.
inline QStringList words(const char* text) {
    return QString::fromUtf8(text).split(QLatin1Char(' '), Qt::SkipEmptyParts);
}

inline QStringList sorted(QStringList list) {
    list.sort();
    return list;
}

// A temporary folder that is also the current directory while a test runs.
class Workspace {
public:
    Workspace() { QDir::setCurrent(dir_.path()); }
    ~Workspace() { QDir::setCurrent(previous_); }

    QString path(const QString& relative = {}) const {
        return relative.isEmpty() ? dir_.path() : dir_.filePath(relative);
    }

    // Creates a file (and its folders) with the given bytes.
    QString put(const QString& relative, const QByteArray& bytes = "x") const {
        const QString full = path(relative);
        QDir().mkpath(full.left(full.lastIndexOf(QLatin1Char('/'))));
        QFile file(full);
        if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size())
            qFatal("cannot write a fixture file");
        return full;
    }

    QByteArray bytes(const QString& relative) const {
        QFile file(path(relative));
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<missing>");
    }

private:
    QString previous_ = QDir::currentPath();
    QTemporaryDir dir_;
};
