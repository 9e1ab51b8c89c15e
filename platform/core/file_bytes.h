#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>

namespace platform {

// A data file's bytes as one read of it found them.
struct FileBytes {
    enum class State {
        Missing,    // no file by that name
        Read,       // bytes hold the whole file
        Unreadable, // there, but not a regular file, not readable or longer than MaxDataFileSize
    };
    State state = State::Missing;
    QByteArray bytes;
};

FileBytes readFileBytes(const QString& path);

// The lines of a file's bytes, as readLines gives them.
QStringList linesOf(const QByteArray& bytes);

// How a reader found a data file.
enum class ReadStatus {
    Missing,    // no file: the defaults, nothing to keep
    Whole,      // every line read and placed
    BlankTail,  // whole, with blank lines after the last record, read past
    Damaged,    // something in it could not be placed: a save would lose it
    Unreadable, // there, but its bytes could not be had
};

} // namespace platform
