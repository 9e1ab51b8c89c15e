#pragma once

#include <QByteArray>
#include <QFile>
#include <QIODevice>
#include <QString>
#include <QStringList>
#include <QStringView>

#include <optional>

namespace platform {

// No data file comes near this size; a longer one (a link to a device that never ends) is no
// data file. A daily list of 5,000 paths of the longest length Linux allows is 20 MB.
constexpr qint64 MaxDataFileSize = 32 * 1024 * 1024;

// Opens an existing regular file for reading, links followed, without ever blocking: a pipe,
// device, socket or folder is refused, and `file` stays closed.
bool openRegularFile(QFile& file, const QString& path);

// A text's lines: CR LF, LF and CR alone each end a line. A text that ends in a line break
// has an empty last line.
QStringList splitLineBreaks(QStringView text);

// Reads a whole code page 932 text file as lines. CR LF ends a line, LF or CR alone too; a
// last line without a line end is still a line. Missing, not a regular file, unreadable or
// longer than MaxDataFileSize: nullopt.
std::optional<QStringList> readLines(const QString& path);
std::optional<QStringList> readLines(QIODevice& device);

struct WriteResult {
    bool ok = true;
    QString error; // why it failed, in Japanese, ready for a message box
    static WriteResult success() { return {}; }
    static WriteResult failure(QString why) { return {false, std::move(why)}; }
};

// Writes every line followed by CR LF in code page 932 through writeFile; no line may hold a
// line break. A character code page 932 cannot hold fails the write before anything is
// touched.
WriteResult writeLines(const QString& path, const QStringList& lines);
WriteResult writeLines(QIODevice& device, const QStringList& lines);

// The one writer of every file the programs make. Replaces a file with the bytes given:
// every byte is checked written, the file synced, and the old file is replaced whole (a failed
// or interrupted write leaves it as it was). A file made anew is its owner's alone; a file
// replaced keeps its mode. Where its folder takes no new file but the file itself may be
// written, it is saved in place with its old content kept in the state folder until the new
// content is known whole (writeInPlace). A target that is not a regular file once links are
// followed is refused before anything is touched. Scratch files left beside it by killed
// saves are removed first.
WriteResult writeFile(const QString& path, const QByteArray& bytes);

// Writes all bytes to a device that may take part of them at a time; false when it takes
// nothing or fails.
bool writeAll(QIODevice& device, const QByteArray& bytes);

// Stands for a file that is a device, pipe or socket where failureCause takes an error number.
constexpr int NotRegularFile = -1;

// Why a file operation failed, in Japanese, from the system's error number: no space, no
// permission, a folder, not a regular file, a read-only filesystem, or any other by its number.
QString failureCause(int error);

// A path the data files can hold: it has no line break and reads back from code page 932 as
// exactly the same text, so the path read from the file names the same file.
bool isStorablePath(QStringView path);
// The same for a path as the file system gives it: nullopt unless its bytes are valid in the
// file-name encoding and the path is storable.
std::optional<QString> storablePath(const QByteArray& nativePath);

// The full name of a data file: the directory, a separator unless it already ends in one,
// and the name.
QString dataFilePath(const QString& directory, const QString& name);
// The same in the process's current directory.
QString currentDirFile(const QString& name);

} // namespace platform
