/*
 * Encodes and decodes the record a save in place keeps. The record is a magic line, then
 * newline-ended size, name and hash fields, then the old and new content as raw bytes. FieldReader
 * walks that layout, and each decode helper reads a field only if the one before it was read, so
 * one missing or mismatched field gives no record. Both kinds are read, but only the second is
 * written. isTornResult checks a file's present content against a decoded record.
 */
#include "platform/core/in_place_record.h"

#include <QCryptographicHash>
#include <QFile>

#include <algorithm>

namespace platform {
namespace {

const QByteArray FirstMagic = QByteArrayLiteral("veldor in-place save 1\n");
const QByteArray Magic = QByteArrayLiteral("veldor in-place save 2\n");

// Reads a record field by field; every read fails once one has.
class FieldReader {
public:
    // Holds the bytes by reference, so a reader must not outlive the buffer it reads.
    FieldReader(const QByteArray& bytes, qsizetype at) : bytes_(bytes), at_(at) {}

    // Returns the text up to the next newline and steps past it; nullopt when no newline is left,
    // so every line field must end with one.
    std::optional<QByteArray> line() {
        const qsizetype end = bytes_.indexOf('\n', at_);
        if (end < 0)
            return std::nullopt;
        const QByteArray field = bytes_.mid(at_, end - at_);
        at_ = end + 1;
        return field;
    }
    // Parses a decimal line and refuses empty or non-numeric text, a negative number, or one
    // larger than the whole record, which keeps later take() calls in range.
    std::optional<qint64> size() {
        const std::optional<QByteArray> field = line();
        bool ok = false;
        const qint64 n = field ? field->toLongLong(&ok) : -1;
        return ok && n >= 0 && n <= bytes_.size() ? std::optional<qint64>(n) : std::nullopt;
    }
    std::optional<QByteArray> take(qint64 n) {
        // Refuses to run past the end, so a truncated record gives nullopt rather than a short
        // field.
        if (n > bytes_.size() - at_)
            return std::nullopt;
        const QByteArray field = bytes_.mid(at_, n);
        at_ += n;
        return field;
    }
    bool atEnd() const { return at_ == bytes_.size(); }

private:
    const QByteArray& bytes_;
    qsizetype at_;
};

std::optional<QString> pathField(FieldReader& fields) {
    const std::optional<qint64> size = fields.size();
    const std::optional<QByteArray> name = size ? fields.take(*size) : std::nullopt;
    const std::optional<QByteArray> end = name ? fields.line() : std::nullopt;
    // The name is taken by its stated length, so it may hold newlines itself; a newline must
    // follow it at once, or the field is rejected.
    if (!end || !end->isEmpty())
        return std::nullopt;
    return QFile::decodeName(*name);
}

// Content kept with its size and hash; nullopt unless both match.
std::optional<QByteArray> checkedContent(FieldReader& fields, qint64 size, const QByteArray& hash) {
    const std::optional<QByteArray> content = fields.take(size);
    if (!content || contentHash(*content) != hash)
        return std::nullopt;
    return content;
}

// First kind, after the path: the new content's hash, the old size and the old bytes, then the
// end. The old content has no hash to check and the new content is not kept, so newBytes stays
// nullopt.
std::optional<InPlaceRecord> decodeFirstKind(FieldReader& fields, const QString& path) {
    const std::optional<QByteArray> newHash = fields.line();
    const std::optional<qint64> oldSize = newHash ? fields.size() : std::nullopt;
    const std::optional<QByteArray> old = oldSize ? fields.take(*oldSize) : std::nullopt;
    if (!old || !fields.atEnd())
        return std::nullopt;
    return InPlaceRecord{path, *old, *newHash, std::nullopt};
}

// Second kind: old size, old hash, new size and new hash as lines, then both contents back to
// back, each matched against its hash, with nothing after them.
std::optional<InPlaceRecord> decodeRecord(FieldReader& fields, const QString& path) {
    const std::optional<qint64> oldSize = fields.size();
    const std::optional<QByteArray> oldHash = oldSize ? fields.line() : std::nullopt;
    const std::optional<qint64> newSize = oldHash ? fields.size() : std::nullopt;
    const std::optional<QByteArray> newHash = newSize ? fields.line() : std::nullopt;
    if (!newHash)
        return std::nullopt;
    const std::optional<QByteArray> old = checkedContent(fields, *oldSize, *oldHash);
    const std::optional<QByteArray> now =
        old ? checkedContent(fields, *newSize, *newHash) : std::nullopt;
    if (!now || !fields.atEnd())
        return std::nullopt;
    return InPlaceRecord{path, *old, *newHash, *now};
}

} // namespace

QByteArray contentHash(const QByteArray& bytes) {
    return QCryptographicHash::hash(bytes, QCryptographicHash::Sha256).toHex();
}

// Writes only the second kind. A 9-byte path, for example, is written as "9\n", the 9 name bytes
// and "\n". The new hash is written as stored, not recomputed from newBytes.
QByteArray encodeInPlaceRecord(const InPlaceRecord& record) {
    const QByteArray name = QFile::encodeName(record.path);
    const QByteArray newBytes = record.newBytes.value_or(QByteArray());
    return Magic + QByteArray::number(name.size()) + '\n' + name + '\n' +
           QByteArray::number(record.oldBytes.size()) + '\n' + contentHash(record.oldBytes) + '\n' +
           QByteArray::number(newBytes.size()) + '\n' + record.newHash + '\n' + record.oldBytes +
           newBytes;
}

DecodedRecord decodeInPlaceRecord(const QByteArray& bytes) {
    // Both magic lines have the same length, which is why reading starts at Magic.size() for
    // either kind.
    const bool first = bytes.startsWith(FirstMagic);
    if (!first && !bytes.startsWith(Magic))
        return {};
    FieldReader fields(bytes, Magic.size());
    const std::optional<QString> path = pathField(fields);
    if (!path)
        return {};
    // The path is returned even when the rest fails, so a damaged record can still name its file.
    return {*path, first ? decodeFirstKind(fields, *path) : decodeRecord(fields, *path)};
}

bool isTornResult(const QByteArray& content, const InPlaceRecord& record) {
    // A first-kind record has no new bytes to compare, so its file is never judged torn.
    if (!record.newBytes)
        return false;
    const QByteArray& old = record.oldBytes;
    const QByteArray& now = *record.newBytes;
    const qsizetype size = content.size();
    // With old "abcd" and new "xy", sizes 2 to 4 are allowed, so "xycd" (written but not yet
    // truncated) passes. With old "abc" and new "xyzw", "xbc\0" passes because the byte past the
    // old end is zero.
    if (size < std::min(old.size(), now.size()) || size > std::max(old.size(), now.size()))
        return false;
    for (qsizetype i = 0; i < size; ++i) {
        const char c = content[i];
        const bool fromNew = i < now.size() && c == now[i];
        const bool fromOld = i < old.size() ? c == old[i] : c == '\0';
        if (!fromNew && !fromOld)
            return false;
    }
    return true;
}

} // namespace platform
