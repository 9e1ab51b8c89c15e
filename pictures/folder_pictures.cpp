/*
 * Lists one folder's picture files in two passes, bitmaps and then JPEGs, and keeps only paths the
 * list file can store. It also counts each pass that the file limit cut short, so the caller can
 * report every overflow.
 */
#include "pictures/folder_pictures.h"

#include "platform/core/data_paths.h"
#include "platform/core/drives.h"

#include <QFile>

namespace pictures {
namespace {

bool endsWithNoCase(const QByteArray& name, const char* suffix) {
    return name.toLower().endsWith(suffix);
}

} // namespace

FolderPictures listFolderPictures(const QString& folder, int fileLimit) {
    // The trailing slash lets `base + name` form the full path of each entry.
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
        // Hidden and wrongly named entries are dropped before the regular-file check is made.
        if ((entry.attributes & platform::attribute::Hidden) ||
            !(bitmap || endsWithNoCase(name, ".jpg")))
            continue;
        if (listing.isRegularFile(entry))
            (bitmap ? bitmaps : jpegs).append(base + name);
    }
    FolderPictures found;
    // Bitmaps go ahead of every JPEG, whatever the listing order.
    for (const QList<QByteArray>& pass : {bitmaps, jpegs}) {
        for (const QByteArray& path : pass) {
            std::optional<QString> listable = platform::storablePath(path);
            if (!listable)
                continue;
            // The limit is checked only when a storable path arrives. With a limit of 3 and four
            // storable bitmaps, the fourth counts one overflow and ends the bitmap pass. The first
            // storable JPEG then counts a second overflow, so `overflows` is 0, 1 or 2.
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
