#pragma once

#include <QDateTime>
#include <QString>
#include <QStringView>

#include <functional>

namespace platform {

// When this process started; a file last changed before it cannot belong to a save of ours.
// Invalid when the system does not tell.
QDateTime processStartTime();

// The ending of every scratch file's name.
inline constexpr QLatin1StringView ScratchFileEnding(".tmp");

// The name a save of the file at `path` gives its scratch file, for mkstemps: hidden, beside the
// file, the file's name, the program's mark, six characters that make it unique and the ending
// (".VELDOR.DEF.veldor-XXXXXX.tmp"). No person names a file so, so the clean-up may remove it.
QString scratchFileTemplate(const QString& path);

// Whether `name` is a scratch file of the data file `dataFileName` made from that template.
bool isScratchFileOf(QStringView name, QStringView dataFileName);

// Removes the scratch files a killed save left beside `dataFile`: regular files named as above,
// last changed before `before`. Nothing else is touched, files of any other name least of all;
// what cannot be removed stays.
void removeStaleScratchFiles(const QString& dataFile, const QDateTime& before);

// The same for every data file in `folder` whose name `isDataFile` accepts.
void removeStaleScratchFilesIn(const QString& folder,
                               const std::function<bool(QStringView name)>& isDataFile,
                               const QDateTime& before);

} // namespace platform
