/*
 * Asks where a new daily list comes from, gathers pictures from a folder or from all drives, and
 * shows the resulting messages. The list is written through writeList, which replaces the list
 * file. A ListBuild with `written` false means the old list stays.
 */
#include "pictures/picture_search.h"

#include "pictures/daily_list.h"
#include "pictures/folder_pictures.h"
#include "platform/core/drives.h"
#include "platform/core/messages.h"

namespace pictures {
namespace {

void failed(platform::Messages& dialogs, const QString& text) {
    platform::showError(dialogs, text, platform::Icon::None);
}

QString tooMany() {
    return QStringLiteral("　　ファイル数オーバーフローです。");
}

// `count` is the path count as qint16; a failed replace returns the default {false, 0}.
ListBuild writeList(const QStringList& paths, const QDate& today, platform::Messages& dialogs) {
    if (!replaceDailyList(newDailyList(paths, today))) {
        failed(dialogs, QStringLiteral("　　日替わり(DAYCAL.DEF)ファイルがおかしい。"));
        return {};
    }
    return {true, qint16(paths.size())};
}

} // namespace

ListSource askListSource(platform::Messages& dialogs) {
    const QString title = QStringLiteral("メッセージ");
    const platform::Answer first =
        dialogs.message(QStringLiteral("　　フォルダを指定しますか（しないと全ドライブが対象）？"),
                        platform::Buttons::YesNoCancel, title);
    if (first == platform::Answer::Yes)
        return ListSource::Folder;
    // Cancel, or any answer other than Yes or No, ends the choice with None.
    if (first != platform::Answer::No)
        return ListSource::None;
    return platform::askYesNo(
               dialogs, QStringLiteral("　　日替わりファイルを作成しますか（全ドライブが対象）？"),
               title)
               ? ListSource::AllDrives
               : ListSource::None;
}

ListBuild buildListFromFolder(const QString& folder, const QDate& today, int fileLimit,
                              platform::Messages& dialogs) {
    const FolderPictures found = listFolderPictures(folder, fileLimit);
    // Each cut-short pass shows its own overflow message before the list is written.
    for (int i = 0; i < found.overflows; ++i)
        failed(dialogs, tooMany());
    if (found.paths.isEmpty()) {
        failed(dialogs, QStringLiteral("　　画像ファイルがありません。作成に失敗しました。"));
        return {};
    }
    return writeList(found.paths, today, dialogs);
}

ListBuild buildListFromDrives(const platform::DriveTable& drives, const QDate& today, int fileLimit,
                              platform::Messages& dialogs, const WalkControl& control) {
    const WalkResult found = searchDrives(drives, fileLimit, control);
    // A stop returns at once: no message is shown and the list file is left untouched.
    if (found.end == WalkEnd::Stopped)
        return {};
    // TooDeep and TooMany still write the pictures found before the search ended. Unlistable
    // writes them as well, with no message.
    if (found.end == WalkEnd::TooDeep)
        failed(dialogs, QStringLiteral("　　深さオーバーフローです。"));
    else if (found.end == WalkEnd::TooMany)
        dialogs.message(tooMany(), platform::Buttons::Ok, QStringLiteral("メッセージ"));
    return writeList(found.paths, today, dialogs);
}

} // namespace pictures
