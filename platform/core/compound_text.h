#pragma once

#include <QByteArrayView>
#include <QString>

#include <optional>

namespace platform {

// Text of an X property of type COMPOUND_TEXT: ASCII, Latin-1, JIS X 0201 kana, JIS X 0208,
// GB 2312, KS C 5601 and UTF-8 segments. nullopt for anything else.
std::optional<QString> decodeCompoundText(QByteArrayView bytes);

// Text of UTF-8 bytes; nullopt when they are not valid UTF-8.
std::optional<QString> decodeUtf8(QByteArrayView bytes);

} // namespace platform
