/*
 * Maps an error number, or NotRegularFile (-1, which no errno takes), to a short Japanese reason;
 * any other number is shown as the number itself.
 */
#include "platform/core/failure_cause.h"

#include <cerrno>

namespace platform {

QString failureCause(int error) {
    switch (error) {
    case ENOSPC:
    case EDQUOT:
        return QStringLiteral("ディスクの空きが足りません");
    case EACCES:
    case EPERM:
        return QStringLiteral("権限がありません");
    case EISDIR:
        return QStringLiteral("フォルダです");
    case NotRegularFile:
        return QStringLiteral("通常のファイルではありません");
    case EROFS:
        return QStringLiteral("読み取り専用のファイルシステムです");
    default:
        return QStringLiteral("エラー番号 %1").arg(error);
    }
}

} // namespace platform
