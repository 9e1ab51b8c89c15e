#pragma once

#include <QString>
#include <QStringList>

namespace pictures {

struct FolderPictures {
    QStringList paths; // the *.bmp files, then the *.jpg files, in listing order
    int overflows = 0; // passes cut short by the limit, each reported to the user
};

// The pictures of one folder, its sub-folders not entered: regular files (or links to them)
// whose names end in ".bmp" or ".jpg" in any case and that the list file can hold, hidden files
// left out. The limit cuts each pass short.
FolderPictures listFolderPictures(const QString& folder, int fileLimit);

} // namespace pictures
