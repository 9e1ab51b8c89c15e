#include "core/program_settings.h"

#include "platform/core/ini_value.h"
#include "platform/core/textfile.h"

#include <QSettings>
#include <QTemporaryDir>

namespace core {

namespace {

// The file's bytes, empty when it is missing or no regular file: QSettings would block on a
// pipe and read a device without end.
QByteArray iniBytes(const QString& path) {
    QFile file;
    if (!platform::openRegularFile(file, path) || file.size() > platform::MaxDataFileSize)
        return {};
    return file.readAll();
}

bool writeScratch(const QString& path, const QByteArray& bytes) {
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
}

// QSettings reads on first use, and only then knows whether the file was whole.
bool readsWhole(const QString& path) {
    const QSettings settings(path, QSettings::IniFormat);
    settings.allKeys();
    return settings.status() == QSettings::NoError;
}

} // namespace

std::optional<QString> readProgramSetting(const QString& iniPath, const QString& key) {
    const qsizetype slash = key.indexOf(u'/');
    return platform::iniValue(iniBytes(iniPath), key.left(slash).toUtf8(),
                              key.mid(slash + 1).toUtf8());
}

bool isOn(const std::optional<QString>& value) {
    return value && value->compare(QLatin1String("true"), Qt::CaseInsensitive) == 0;
}

platform::WriteResult writeProgramSetting(const QString& iniPath, const QString& key, bool on) {
    QTemporaryDir scratch;
    QString copy = scratch.filePath(QStringLiteral("kept.ini"));
    const QString failure = QStringLiteral("ファイル %1 に書き込めません。").arg(iniPath);
    if (!scratch.isValid() || !writeScratch(copy, iniBytes(iniPath)))
        return platform::WriteResult::failure(failure);
    // QSettings refuses to write over a damaged file: such a file is started anew.
    if (!readsWhole(copy))
        copy = scratch.filePath(QStringLiteral("new.ini"));
    {
        QSettings settings(copy, QSettings::IniFormat);
        settings.setValue(key, on);
        settings.sync();
        if (settings.status() != QSettings::NoError)
            return platform::WriteResult::failure(failure);
    }
    QFile written(copy);
    if (!written.open(QIODevice::ReadOnly))
        return platform::WriteResult::failure(failure);
    return platform::writeFile(iniPath, written.readAll());
}

} // namespace core
