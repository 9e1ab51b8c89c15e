#pragma once

#include <QByteArray>
#include <QDeadlineTimer>
#include <QString>

namespace platform {

// A Unix-domain stream socket listening at `path`, owner-only, not blocking and closed on exec;
// -1 when it cannot be made (the path is too long, taken, or its folder closed to us).
int listenAt(const QString& path);

// Reads what the connected socket `fd` holds of a line into `line`, without waiting; true once
// the line is whole (up to and with its "\n"), `longest` bytes long, or the other end closed or
// failed; false while more may come.
bool readLineSoFar(int fd, QByteArray& line, qsizetype longest);

// What a connection to a listening socket gave.
struct SocketAnswer {
    bool reached = false; // false when nothing listens at the path (yet)
    QByteArray line;      // the first line answered, with its "\n"; empty when none came in time
};

// Connects to `path`, sends `request` and waits for one line back, never past `deadline`.
SocketAnswer askAt(const QString& path, const QByteArray& request, const QDeadlineTimer& deadline);

} // namespace platform
