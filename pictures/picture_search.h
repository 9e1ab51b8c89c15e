#pragma once

#include "pictures/picture_walk.h"

#include <QDate>
#include <QString>

namespace platform {
class Messages;
class DriveTable;
} // namespace platform

namespace pictures {

enum class ListSource { None, Folder, AllDrives };

// Asks where the new daily list comes from: the folder shown in the dialog, all fixed drives,
// or nowhere.
ListSource askListSource(platform::Messages& dialogs);

struct ListBuild {
    bool written = false; // DAYCAL.DEF now holds the new list
    qint16 count = 0;     // its number of paths: the new total and remaining
};

// Each builds the new list aside and replaces DAYCAL.DEF only once it is complete; a failure
// or a stop keeps the previous list. Messages are shown here; a stop shows none.
ListBuild buildListFromFolder(const QString& folder, const QDate& today, int fileLimit,
                              platform::Messages& dialogs);
ListBuild buildListFromDrives(const platform::DriveTable& drives, const QDate& today, int fileLimit,
                              platform::Messages& dialogs, const WalkControl& control = {});

} // namespace pictures
