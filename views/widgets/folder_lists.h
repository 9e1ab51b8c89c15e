#pragma once

#include "platform/core/drives.h"

#include <QComboBox>
#include <QListWidget>
#include <QString>
#include <QStringList>

// The drive, folder and file lists of the picture settings dialog, doing what the old list
// boxes did: the folder list shows the way down from the root and the open folder's
// sub-folders, a single click enters a folder, and the file list follows the folder list.
namespace views {

// One line of the folder list.
struct FolderLine {
    QString name; // as shown, without indentation
    QString path;
    int depth = 0;     // 0 for the root
    bool open = false; // the root, a folder on the way down, or the open folder itself
};

// "/" and every folder down to `folder`, then its sub-folders by name, hidden ones left out.
QList<FolderLine> folderLines(const QString& folder);

// The names in `folder` matching "*.BMP;*.JPG;*.GIF" in any case, by name; hidden files and
// names whose path the settings file cannot hold are left out.
QStringList pictureFileNames(const QString& folder);

// The folder, one "/" unless it already ends in one, and the name.
QString joinPath(const QString& folder, const QString& name);

// The drive whose root holds `path`, the innermost one when roots nest; -1 when none does.
int driveIndexOf(const QList<platform::Drive>& drives, const QString& path);

// "A: /", as the drive list shows a drive.
QString driveText(const platform::Drive& drive);

// The drive list: one entry per drive of the table.
class DriveList : public QComboBox {
    Q_OBJECT
public:
    DriveList(const platform::DriveTable& drives, QWidget* parent = nullptr);
    const QList<platform::Drive>& drives() const { return drives_; }
    // Selects the drive of `path` without raising a change.
    void showDriveOf(const QString& path);

private:
    QList<platform::Drive> drives_;
};

// The folder list. A click on a line opens that folder at once.
class DirList : public QListWidget {
    Q_OBJECT
public:
    explicit DirList(QWidget* parent = nullptr);
    QString path() const { return path_; }
    // false, and nothing changed, when `folder` cannot be listed.
    bool setPath(const QString& folder);

signals:
    // The open folder changed.
    void Change();

private:
    void fill();

    QString path_;
};

// The file list: the pictures of one folder. Click is raised when a file is chosen.
class FileList : public QListWidget {
    Q_OBJECT
public:
    explicit FileList(QWidget* parent = nullptr);
    QString path() const { return path_; }
    void setPath(const QString& folder);
    QString fileName() const;

signals:
    void Click();

private:
    QString path_;
};

} // namespace views
