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

// Writes every line followed by CR LF in code page 932; no line may hold a line break. The
// file-name overload replaces the old file atomically: a failed or interrupted write leaves
// the old file whole. Only where no scratch file can be made beside it but the file itself may
// be written is it written in place. A character code page 932 cannot hold, or a target that
// is not a regular file once links are followed, fails the write before anything is touched.
WriteResult writeLines(const QString& path, const QStringList& lines);
WriteResult writeLines(QIODevice& device, const QStringList& lines);

// Replaces a file with the bytes given, always atomically: where no scratch file can be made
// beside it the write fails and the old file stays as it was. Otherwise as writeLines.
WriteResult writeFile(const QString& path, const QByteArray& bytes);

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
