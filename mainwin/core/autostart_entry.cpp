/*
 * Decides where the login autostart entry goes, builds its desktop-entry text, and writes or
 * removes it. autostartPlace feeds the process's home, XDG_CONFIG_HOME and program folder to
 * autostartPlaceFor. enableAutostart and disableAutostart both ask autostartState first, and that
 * function recognises an entry only by the marker line that autostartEntryText appends. A file
 * without the marker is never overwritten or removed, and neither is a symlink.
 */
#include "mainwin/core/autostart_entry.h"

#include "platform/core/failure_cause.h"
#include "platform/core/textfile.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <cerrno>
#include <unistd.h>

namespace mainwin {
namespace {

// The line that tells our entry from one the user wrote.
constexpr QByteArrayView Marker = "X-Veldor-Autostart=true";

// A value of the string type: backslash and control characters escaped.
QString desktopString(const QString& value) {
    // A backslash becomes two backslashes, and newline, CR and tab become \n, \r and \t, so a\b is
    // written as a\\b.
    QString out;
    for (const QChar c : value) {
        if (c == QLatin1Char('\\'))
            out += QStringLiteral("\\\\");
        else if (c == QLatin1Char('\n'))
            out += QStringLiteral("\\n");
        else if (c == QLatin1Char('\r'))
            out += QStringLiteral("\\r");
        else if (c == QLatin1Char('\t'))
            out += QStringLiteral("\\t");
        else
            out += c;
    }
    return out;
}

// One argument of Exec, quoted so that any path survives, "%" kept from being a field code.
QString execArgument(const QString& argument) {
    QString quoted = QStringLiteral("\"");
    for (const QChar c : argument) {
        if (c == QLatin1Char('"') || c == QLatin1Char('`') || c == QLatin1Char('$') ||
            c == QLatin1Char('\\'))
            quoted += QLatin1Char('\\');
        else if (c == QLatin1Char('%'))
            quoted += QLatin1Char('%');
        quoted += c;
    }
    return quoted + QLatin1Char('"');
}

} // namespace

AutostartPlace autostartPlaceFor(const QString& home, const QString& xdgConfigHome,
                                 const QString& programFolder) {
    // A relative $XDG_CONFIG_HOME is invalid and is to be ignored.
    const QString config = QDir::isAbsolutePath(xdgConfigHome)
                               ? xdgConfigHome
                               : QDir(home).filePath(QStringLiteral(".config"));
    return {QDir(config).filePath(QStringLiteral("autostart/tabslip.desktop")),
            QDir(programFolder).filePath(QStringLiteral("veldor-launch"))};
}

AutostartPlace autostartPlace() {
    return autostartPlaceFor(QDir::homePath(), qEnvironmentVariable("XDG_CONFIG_HOME"),
                             QCoreApplication::applicationDirPath());
}

QByteArray autostartEntryText(const QString& launcher) {
    // Exec is quoted by execArgument and then escaped by desktopString, because Exec is itself a
    // string value. A backslash added by the quoting is therefore doubled again in the file.
    // TryExec is escaped only as a string.
    const QString text = QStringLiteral("[Desktop Entry]\n"
                                        "Type=Application\n"
                                        "Name=Tabslip\n"
                                        "Name[ja]=Tabslip メモ\n"
                                        "Comment=Shows your memos at login\n"
                                        "Comment[ja]=ログイン時にメモを表示します\n"
                                        "TryExec=%1\n"
                                        "Exec=%2 tabslip /S\n"
                                        "Icon=tabslip\n"
                                        "Terminal=false\n")
                             .arg(desktopString(launcher), desktopString(execArgument(launcher)));
    // The marker goes last, on its own line, and autostartState accepts it on any line.
    return text.toUtf8() + Marker.toByteArray() + '\n';
}

AutostartState autostartState(const QString& entry) {
    const QFileInfo info(entry);
    // A dangling symlink fails exists() but is still caught here, so it is reported as Foreign
    // rather than Absent.
    if (!info.exists() && !info.isSymLink())
        return AutostartState::Absent;
    // We only ever write a plain file.
    QFile file;
    // Any symlink counts as Foreign, even one pointing at a file of ours, and so does a path that
    // openRegularFile refuses.
    if (info.isSymLink() || !platform::openRegularFile(file, entry))
        return AutostartState::Foreign;
    // At most MaxDataFileSize bytes are read, so a marker beyond them is not seen and the entry
    // counts as Foreign.
    const QByteArray bytes = file.read(platform::MaxDataFileSize);
    for (const QByteArray& line : bytes.split('\n')) {
        // trimmed drops surrounding whitespace, so a line ending in CRLF still matches.
        if (line.trimmed() == Marker)
            return AutostartState::Ours;
    }
    return AutostartState::Foreign;
}

platform::WriteResult enableAutostart(const AutostartPlace& place) {
    // Absent and Ours both go on to write, and an entry of ours is rewritten with fresh text.
    if (autostartState(place.entry) == AutostartState::Foreign)
        return platform::WriteResult::failure(
            QStringLiteral("%1 はこのプログラムが作ったものではないので、書き換えません。")
                .arg(place.entry));
    const QString folder = QFileInfo(place.entry).absolutePath();
    // mkpath also succeeds when the folder already exists, so only a failure to create it stops
    // the write.
    if (!QDir().mkpath(folder))
        return platform::WriteResult::failure(
            QStringLiteral("フォルダ %1 を作れません。").arg(folder));
    return platform::writeFile(place.entry, autostartEntryText(place.launcher));
}

platform::WriteResult disableAutostart(const AutostartPlace& place) {
    // An absent or foreign entry leaves nothing for us to remove, and that counts as success.
    if (autostartState(place.entry) != AutostartState::Ours)
        return platform::WriteResult::success();
    if (::unlink(QFile::encodeName(place.entry).constData()) != 0)
        return platform::WriteResult::failure(QStringLiteral("ファイル %1 を削除できません: %2。")
                                                  .arg(place.entry, platform::failureCause(errno)));
    return platform::WriteResult::success();
}

} // namespace mainwin
