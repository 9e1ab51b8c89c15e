#pragma once

#include <QIODevice>
#include <QString>
#include <QStringList>

#include <optional>

namespace platform {

// Reads a whole code page 932 text file as lines. CR LF ends a line, LF alone too; a last
// line without a line end is still a line. Missing or unreadable: nullopt.
std::optional<QStringList> readLines(const QString& path);
std::optional<QStringList> readLines(QIODevice& device);

struct WriteResult {
    bool ok = true;
    QString error; // why it failed, in Japanese, ready for a message box
    static WriteResult success() { return {}; }
    static WriteResult failure(QString why) { return {false, std::move(why)}; }
};

// Writes every line followed by CR LF in code page 932. The file-name overload replaces the
// old file atomically: a failed or interrupted write leaves the old file whole. A character
// code page 932 cannot hold fails the write before anything is touched.
WriteResult writeLines(const QString& path, const QStringList& lines);
WriteResult writeLines(QIODevice& device, const QStringList& lines);

// The full name of a data file: the directory, a separator unless it already ends in one,
// and the name.
QString dataFilePath(const QString& directory, const QString& name);
// The same in the process's current directory.
QString currentDirFile(const QString& name);

} // namespace platform
