#pragma once

#include "platform/core/file_writer.h"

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
// Whether a text holds a CR or an LF.
bool hasLineBreak(QStringView text);

// Reads a whole code page 932 text file as lines. CR LF ends a line, LF or CR alone too; a
// last line without a line end is still a line. Missing, not a regular file, unreadable or
// longer than MaxDataFileSize: nullopt.
std::optional<QStringList> readLines(const QString& path);
std::optional<QStringList> readLines(QIODevice& device);

// Writes every line followed by CR LF in code page 932 through writeFile; no line may hold a
// line break. A character code page 932 cannot hold fails the write before anything is
// touched.
WriteResult writeLines(const QString& path, const QStringList& lines);
WriteResult writeLines(QIODevice& device, const QStringList& lines);

} // namespace platform
