#pragma once

#include <QByteArray>
#include <QString>

#include <optional>

namespace pictures {

// The path of a found picture as the list file can hold it: nullopt when its bytes are not
// valid in the file-name encoding or it has a character code page 932 cannot hold, because
// such a path could not be written to the list and found again.
std::optional<QString> listablePath(const QByteArray& nativePath);

} // namespace pictures
