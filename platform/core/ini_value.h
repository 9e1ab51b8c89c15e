#pragma once

#include <QByteArrayView>
#include <QString>

#include <optional>

namespace platform {

// The value of `key` in the section `section` of an INI file's bytes, read as QSettings reads
// it (names matched exactly, blanks around names and values dropped, a value in double quotes
// taken without them, lines starting with ";" and the rest of a line after a ";" left out, the
// last of repeated keys counting), without QSettings, which reads only files and keeps what it
// read in a cache of its own. nullopt when the key is not there, and when QSettings would call
// the file damaged: a section line without its "]", or a line of the section without "=".
std::optional<QString> iniValue(QByteArrayView ini, QByteArrayView section, QByteArrayView key);

} // namespace platform
