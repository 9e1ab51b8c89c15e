/*
 * Scans the bytes line by line after dropping a UTF-8 byte order mark, noting whether the latest
 * section header names `section`, and within it splits each entry, its comment cut off, at the
 * first "=". A later match overwrites an earlier one, so the last repeated key counts.
 */
#include "platform/core/ini_value.h"

namespace platform {
namespace {

// The entry without what follows a ";" outside double quotes.
QByteArrayView withoutComment(QByteArrayView entry) {
    bool quoted = false;
    for (qsizetype i = 0; i < entry.size(); ++i) {
        // Quotes toggle, so in `a="x;y";z` only the second ";" cuts; an unmatched quote keeps the
        // rest of the line.
        if (entry[i] == '"')
            quoted = !quoted;
        else if (entry[i] == ';' && !quoted)
            return entry.first(i);
    }
    return entry;
}

QByteArrayView unquoted(QByteArrayView value) {
    if (value.size() >= 2 && value.startsWith('"') && value.endsWith('"'))
        return value.sliced(1, value.size() - 2);
    return value;
}

} // namespace

std::optional<QString> iniValue(QByteArrayView ini, QByteArrayView section, QByteArrayView key) {
    if (ini.startsWith("\xEF\xBB\xBF"))
        ini = ini.sliced(3); // a UTF-8 byte order mark
    std::optional<QString> value;
    bool inSection = false;
    for (qsizetype begin = 0; begin < ini.size();) {
        qsizetype end = begin;
        while (end < ini.size() && ini[end] != '\n' && ini[end] != '\r')
            ++end;
        const QByteArrayView line = ini.sliced(begin, end - begin).trimmed();
        // A "\r\n" pair leaves an empty line between, which the blank check below skips.
        begin = end + 1;
        if (line.isEmpty() || line.startsWith(';'))
            continue;
        if (line.startsWith('[')) {
            const qsizetype close = line.indexOf(']');
            if (close < 0)
                return std::nullopt;
            inSection = line.sliced(1, close - 1).trimmed() == section;
            continue;
        }
        if (!inSection)
            continue;
        const QByteArrayView entry = withoutComment(line);
        const qsizetype equals = entry.indexOf('=');
        if (equals < 0)
            return std::nullopt;
        if (entry.first(equals).trimmed() == key)
            value = QString::fromUtf8(unquoted(entry.sliced(equals + 1).trimmed()));
    }
    return value;
}

} // namespace platform
