#pragma once

#include <QByteArray>
#include <QIODevice>
#include <QString>

namespace platform {

struct WriteResult {
    bool ok = true;
    QString error; // why it failed, in Japanese, ready for a message box
    static WriteResult success() { return {}; }
    static WriteResult failure(QString why) { return {false, std::move(why)}; }
};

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

} // namespace platform
