#pragma once

#include <QByteArray>
#include <QString>

#include <optional>

namespace platform {

// What a save in place keeps before it touches the file: the file, its old content and the
// content being written.
struct InPlaceRecord {
    QString path;
    QByteArray oldBytes;
    QByteArray newHash;
    // Kept by every save since the new content is compared byte for byte; a record of the first
    // kind holds only its hash.
    std::optional<QByteArray> newBytes;
};

QByteArray contentHash(const QByteArray& bytes);

QByteArray encodeInPlaceRecord(const InPlaceRecord& record);

// A record file as read back: the file it names, where that much could be read, and the record,
// when every part of it is what was written (sizes and hashes match).
struct DecodedRecord {
    QString path;
    std::optional<InPlaceRecord> record;
};
DecodedRecord decodeInPlaceRecord(const QByteArray& bytes);

// Whether `content` is what writing the new content over the old can leave when cut short:
// every byte the old one's or the new one's at its place (or the zero a file grows with beyond
// the old end), the size between the two. Only then may the old content go back over it.
bool isTornResult(const QByteArray& content, const InPlaceRecord& record);

} // namespace platform
