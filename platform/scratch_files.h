#pragma once

#include <QDateTime>
#include <QString>
#include <QStringView>

#include <functional>

namespace platform {

// When this process started; a file last changed before it cannot belong to a save of ours.
// Invalid when the system does not tell.
QDateTime processStartTime();

// Whether `name` is the scratch file a save of `dataFileName` makes where the filesystem has no
// hidden temporary files: the data file's name, a dot and six letters or digits.
bool isScratchFileOf(QStringView name, QStringView dataFileName);

// Removes the scratch files a killed save left beside `dataFile`: regular files named as above,
// last changed before `before`. Nothing else is touched; what cannot be removed stays.
void removeStaleScratchFiles(const QString& dataFile, const QDateTime& before);

// The same for every data file in `folder` whose name `isDataFile` accepts.
void removeStaleScratchFilesIn(const QString& folder,
                               const std::function<bool(QStringView name)>& isDataFile,
                               const QDateTime& before);

} // namespace platform
