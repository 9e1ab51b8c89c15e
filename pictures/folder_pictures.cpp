#include "pictures/folder_pictures.h"

#include "pictures/picture_path.h"
#include "platform/drives.h"

#include <QFile>

#include <sys/stat.h>

namespace pictures {
namespace {

bool endsWithNoCase(const QByteArray& name, const char* suffix) {
    return name.toLower().endsWith(suffix);
}

// A symbolic link counts when it leads to an ordinary file.
bool isOrdinaryFile(const QByteArray& path, platform::EntryKind kind) {
    if (kind != platform::EntryKind::Link)
        return kind == platform::EntryKind::File;
    struct stat st {};
    return ::stat(path.constData(), &st) == 0 && S_ISREG(st.st_mode);
}

} // namespace

FolderPictures listFolderPictures(const QString& folder, int fileLimit) {
    QByteArray base = QFile::encodeName(folder);
    if (!base.endsWith('/'))
        base += '/';
    QList<QByteArray> bitmaps;
    QList<QByteArray> jpegs;
    platform::FolderListing listing(base);
    platform::FolderEntry entry;
    while (listing.next(entry)) {
        const QByteArray name(entry.name);
        const bool bitmap = endsWithNoCase(name, ".bmp");
        if ((entry.attributes & platform::attribute::Hidden) ||
            !(bitmap || endsWithNoCase(name, ".jpg")))
            continue;
        const QByteArray path = base + name;
        if (isOrdinaryFile(path, entry.kind))
            (bitmap ? bitmaps : jpegs).append(path);
    }
    FolderPictures found;
    for (const QList<QByteArray>& pass : {bitmaps, jpegs}) {
        for (const QByteArray& path : pass) {
            std::optional<QString> listable = listablePath(path);
            if (!listable)
                continue;
            if (found.paths.size() >= fileLimit) {
                ++found.overflows;
                break;
            }
            found.paths.append(std::move(*listable));
        }
    }
    return found;
}

} // namespace pictures
