#pragma once

#include "platform/core/file_writer.h"

#include <QDate>
#include <QString>

namespace demo {

// Fills the current directory, a new data folder, so that the first window is a picture
// calendar with the diary on a day click and the diary days marked, and no question asked:
// the pictures in `picturesFolder` and its subfolders, walked as the picture search walks, as
// a daily list in the daily mode (a single picture with the landscapes of `demoPictures`
// beside it); where it holds none, the monthly mode. The 21 slots hold the landscapes (named
// as the demo names its slots) in either mode. The holiday law in force is chosen. Stops at
// the first file it cannot write and says which.
platform::WriteResult fillNewDataFolder(const QString& picturesFolder, const QString& demoPictures,
                                        const QDate& today);

// Makes `dataFolder` filled as above, whole or not at all: it is filled under another name
// beside it and then given its name, which fails when `dataFolder` exists, and an existing
// folder is never touched.
platform::WriteResult makeDataFolder(const QString& dataFolder, const QString& picturesFolder,
                                     const QString& demoPictures, const QDate& today);

} // namespace demo
