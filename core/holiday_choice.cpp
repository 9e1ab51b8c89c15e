#include "core/holiday_choice.h"

#include "platform/core/textfile.h"

#include <QSettings>
#include <QTemporaryDir>

namespace core {

namespace {

const QString CurrentLawKey = QStringLiteral("Holidays/CurrentLaw");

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

HolidayRules readHolidayRules(const QString& iniPath) {
    QTemporaryDir scratch;
    const QString copy = scratch.filePath(QStringLiteral("read.ini"));
    if (!scratch.isValid() || !writeScratch(copy, iniBytes(iniPath)))
        return HolidayRules::Rules2000;
    const QSettings settings(copy, QSettings::IniFormat);
    const QString value = settings.value(CurrentLawKey).toString();
    const bool currentLaw = settings.status() == QSettings::NoError &&
                            value.compare(QLatin1String("true"), Qt::CaseInsensitive) == 0;
    return currentLaw ? HolidayRules::CurrentLaw : HolidayRules::Rules2000;
}

platform::WriteResult writeHolidayRules(const QString& iniPath, HolidayRules rules) {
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
        settings.setValue(CurrentLawKey, rules == HolidayRules::CurrentLaw);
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
