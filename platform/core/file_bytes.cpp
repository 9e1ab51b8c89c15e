/*
 * Reads a data file whole, sorting the outcome into missing, read or unreadable, and splits bytes
 * into lines with the same readLines that reads files.
 */
#include "platform/core/file_bytes.h"

#include "platform/core/textfile.h"

#include <QBuffer>
#include <QFile>
#include <QFileInfo>

namespace platform {

FileBytes readFileBytes(const QString& path) {
    QFile file;
    if (!openRegularFile(file, path)) {
        // A link to nowhere names no file either.
        const bool there = QFileInfo::exists(path);
        return {there ? FileBytes::State::Unreadable : FileBytes::State::Missing, {}};
    }
    if (file.size() > MaxDataFileSize)
        return {FileBytes::State::Unreadable, {}};
    QByteArray bytes = file.readAll();
    // The size is checked again after reading, as the file may grow between size() and readAll().
    if (file.error() != QFileDevice::NoError || bytes.size() > MaxDataFileSize)
        return {FileBytes::State::Unreadable, {}};
    return {FileBytes::State::Read, std::move(bytes)};
}

QStringList linesOf(const QByteArray& bytes) {
    // QBuffer takes a non-const array, hence the copy; bytes readLines refuses give an empty list.
    QByteArray copy = bytes;
    QBuffer buffer(&copy);
    return readLines(buffer).value_or(QStringList{});
}

} // namespace platform
