/*
 * Builds the drive, folder and file lists of the picture settings dialog from the file system.
 * DirList keeps the open folder in path_, rebuilds all its lines from folderLines on each setPath
 * and raises Change only when the cleaned path differs. FileList is refilled by setPath with
 * pictureFileNames of a folder and raises Click only when a row becomes current. DriveList keeps
 * its own list of the table's drives and selects the entry driveIndexOf finds.
 */
#include "views/widgets/folder_lists.h"

#include "platform/core/data_paths.h"

#include <QDir>
#include <QFileInfo>
#include <QSignalBlocker>
#include <QStyle>

namespace views {

QList<FolderLine> folderLines(const QString& folder) {
    QList<FolderLine> lines{{QStringLiteral("/"), QStringLiteral("/"), 0, true}};
    QString path;
    for (const QString& part : QDir::cleanPath(folder).split(u'/', Qt::SkipEmptyParts)) {
        path += u'/' + part;
        lines.append({part, path, int(lines.size()), true});
    }
    // One deeper than the open folder: 3 for "/usr/share", the depth of each sub-folder line.
    const int depth = int(lines.size());
    // Every sub-folder hangs off the open folder, the last line on the way down.
    const QString open = lines.last().path;
    // A folder that cannot be listed gives an empty list, so it shows no sub-folder lines.
    const QStringList subFolders =
        QDir(folder).entryList(QDir::Dirs | QDir::NoDotAndDotDot, QDir::Name | QDir::IgnoreCase);
    for (const QString& name : subFolders)
        lines.append({name, joinPath(open, name), depth, false});
    return lines;
}

QStringList pictureFileNames(const QString& folder) {
    // Name filters of QDir ignore case unless asked otherwise; hidden files need QDir::Hidden.
    const QStringList patterns{QStringLiteral("*.BMP"), QStringLiteral("*.JPG"),
                               QStringLiteral("*.GIF")};
    QStringList names =
        QDir(folder).entryList(patterns, QDir::Files, QDir::Name | QDir::IgnoreCase);
    // Joined with the folder so the check sees the full path, as the settings file would store it.
    names.removeIf(
        [&](const QString& name) { return !platform::isStorablePath(joinPath(folder, name)); });
    return names;
}

QString joinPath(const QString& folder, const QString& name) {
    if (folder.endsWith(u'/'))
        return folder + name;
    return folder + u'/' + name;
}

int driveIndexOf(const QList<platform::Drive>& drives, const QString& path) {
    // Ending both sides in "/" keeps "/mnt/data" from matching a root "/mnt/d"; a root "/" stays
    // "/" and matches every path.
    const QString inside = joinPath(QDir::cleanPath(path), QString());
    int found = -1;
    qsizetype longest = -1;
    for (int i = 0; i < drives.size(); ++i) {
        const QString root = joinPath(QDir::cleanPath(drives[i].root), QString());
        // The longest matching root wins: with roots "/" and "/mnt/data", "/mnt/data/x" picks the
        // second.
        if (inside.startsWith(root) && root.size() > longest) {
            found = i;
            longest = root.size();
        }
    }
    return found;
}

QString driveText(const platform::Drive& drive) {
    return QStringLiteral("%1: %2").arg(QChar::fromLatin1(drive.letter),
                                        QDir::cleanPath(drive.root));
}

DriveList::DriveList(const platform::DriveTable& drives, QWidget* parent)
    : QComboBox(parent), drives_(drives.drives()) {
    for (const platform::Drive& drive : drives_)
        addItem(driveText(drive));
}

void DriveList::showDriveOf(const QString& path) {
    // No currentIndexChanged goes out; -1 leaves no entry selected.
    const QSignalBlocker quiet(this);
    setCurrentIndex(driveIndexOf(drives_, path));
}

DirList::DirList(QWidget* parent) : QListWidget(parent) {
    const auto open = [this](QListWidgetItem* item) {
        if (item)
            setPath(item->data(Qt::UserRole).toString());
    };
    connect(this, &QListWidget::itemClicked, this, open);
    // Enter opens the line the keys moved to.
    connect(this, &QListWidget::itemActivated, this, open);
}

bool DirList::setPath(const QString& folder) {
    const QFileInfo info(folder);
    // Listing needs read and enter rights; checked before path_ is touched, so a refusal changes
    // nothing.
    if (!info.isDir() || !info.isReadable() || !info.isExecutable())
        return false;
    const QString path = QDir::cleanPath(info.absoluteFilePath());
    // Compared after cleaning, so "/usr/" and "/usr" are the same folder; fill runs either way,
    // refreshing the lines.
    const bool changed = path != path_;
    path_ = path;
    fill();
    if (changed)
        emit Change();
    return true;
}

void DirList::fill() {
    // Keeps clear and setCurrentRow from raising item signals.
    const QSignalBlocker quiet(this);
    clear();
    const QIcon open = style()->standardIcon(QStyle::SP_DirOpenIcon);
    const QIcon closed = style()->standardIcon(QStyle::SP_DirClosedIcon);
    int current = 0;
    for (const FolderLine& line : folderLines(path_)) {
        // Two spaces of indent per depth level; current ends on the last open line, the open
        // folder, since sub-folders come after it.
        auto* item = new QListWidgetItem(line.open ? open : closed,
                                         QString(line.depth * 2, u' ') + line.name, this);
        item->setData(Qt::UserRole, line.path);
        if (line.open)
            current = row(item);
    }
    setCurrentRow(current);
}

FileList::FileList(QWidget* parent) : QListWidget(parent) {
    // Row -1 comes from clearing or unsetting the current index, not from a choice.
    connect(this, &QListWidget::currentRowChanged, this, [this](int row) {
        if (row >= 0)
            emit Click();
    });
}

void FileList::setPath(const QString& folder) {
    // Keeps clear and the refill from raising Click.
    const QSignalBlocker quiet(this);
    path_ = folder;
    clear();
    addItems(pictureFileNames(folder));
    // No file is chosen until a click, also when the list gets the keyboard focus.
    setCurrentIndex(QModelIndex());
}

QString FileList::fileName() const {
    // Empty when no file has been chosen.
    const QListWidgetItem* item = currentItem();
    return item ? item->text() : QString();
}

} // namespace views
