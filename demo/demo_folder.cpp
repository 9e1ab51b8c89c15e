/*
 * Fills the current folder with a demo setup: pictures for all 21 slots, VELDOR.DEF, the diary of
 * today's month, the daily picture list and a memo file. Each file is written only when it is
 * absent, so a second run keeps what the user changed. makeDemoFolder stops at the first failed
 * write and returns its result, and files written before that stay. The pictures come first
 * because the settings and the daily list take their paths.
 */
#include "demo/demo_folder.h"

#include "core/diary_file.h"
#include "core/picture_slots.h"
#include "core/settings_file.h"
#include "demo/demo_scenes.h"
#include "memo/core/memo_file.h"
#include "memo/core/memo_list.h"
#include "memo/core/memo_location.h"
#include "pictures/daily_list.h"
#include "platform/core/data_paths.h"

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QImageWriter>

#include <algorithm>

namespace demo {

namespace {

// Portrait like the main window's picture box, and large enough for the "ｻｲｽﾞ" view.
constexpr QSize PictureSize(480, 720);

platform::WriteResult writePicture(int slot, const QString& path) {
    QBuffer jpeg;
    // The image is encoded in memory first, so a failed encode leaves nothing on disk.
    jpeg.open(QIODevice::WriteOnly);
    QImageWriter writer(&jpeg, "jpeg");
    writer.setQuality(88);
    if (!writer.write(drawLandscape(sceneOfSlot(slot), PictureSize, quint32(slot))))
        return platform::WriteResult::failure(
            QStringLiteral("画像 %1 を保存できません: %2").arg(path, writer.errorString()));
    return platform::writeFile(path, jpeg.data());
}

} // namespace

platform::WriteResult drawDemoPictures(const QString& folderPath, QStringList& paths) {
    const QDir folder(folderPath);
    // Missing parent folders are created too.
    if (!folder.exists() && !QDir().mkpath(folderPath))
        return platform::WriteResult::failure(
            QStringLiteral("フォルダ %1 を作れません。").arg(folder.path()));
    for (int slot = 1; slot <= core::PictureSlotCount; ++slot) {
        // The path is appended before the existence check, so a picture already present is reused
        // as it is and still gets its entry in paths.
        paths.append(folder.absoluteFilePath(pictureNameOfSlot(slot)));
        if (QFile::exists(paths.last()))
            continue;
        if (const auto written = writePicture(slot, paths.last()); !written.ok)
            return written;
    }
    return platform::WriteResult::success();
}

namespace {

platform::WriteResult writeSettings(const QString& path, const QStringList& picturePaths) {
    std::array<bool, 13> checked{};
    // In SettingsCheckOrder, box 1 sits at index 0, box 4 at index 8 and box 6 at index 10. Those
    // flags are the ones set.
    for (int box : {1, 4, 6}) { // "表示", "日記" and "予定"
        const auto* at = std::ranges::find(core::SettingsCheckOrder, box);
        checked[size_t(at - core::SettingsCheckOrder.begin())] = true;
    }
    return core::writeSettingsFile(path, 1, picturePaths, checked);
}

platform::WriteResult writeDailyList(const QStringList& paths, const QDate& today) {
    if (pictures::replaceDailyList(pictures::newDailyList(paths, today)))
        return platform::WriteResult::success();
    return platform::WriteResult::failure(
        QStringLiteral("ファイル %1 に書き込めません。").arg(pictures::dailyListFile()));
}

platform::WriteResult writeMemos(const QString& path, const QDate& today) {
    memo::MemoOptions options = memo::defaultMemoOptions(memo::VeldorMemo);
    return memo::SaveMemoFile(memo::VeldorMemo, path, memo::VeldorMemo.defaultLeft,
                              memo::VeldorMemo.defaultTop, u"2", demoMemos(today), options);
}

// Runs `write` when `path` does not exist yet.
template <typename Write> platform::WriteResult unlessPresent(const QString& path, Write write) {
    // Only existence is checked, so a file that is present but empty or damaged is left alone.
    return QFile::exists(path) ? platform::WriteResult::success() : write(path);
}

memo::MemoEntry memoOn(const QString& text, const QDate& day, qint16 hour, qint16 important) {
    return {text, qint16(day.year()), qint16(day.month()), qint16(day.day()), hour, important};
}

} // namespace

platform::WriteResult makeDemoFolder(const QDate& today) {
    QStringList picturePaths;
    platform::WriteResult result =
        drawDemoPictures(QDir::current().absoluteFilePath(DemoPictureFolder), picturePaths);
    if (!result.ok)
        return result;
    result = unlessPresent(platform::currentDirFile(core::SettingsFileName),
                           [&](const QString& path) { return writeSettings(path, picturePaths); });
    if (!result.ok)
        return result;
    const QString diary = core::diaryFileName(qint16(today.year()), qint16(today.month()));
    result = unlessPresent(platform::currentDirFile(diary), [&](const QString& path) {
        return core::writeMonthDiary(path, demoDiary(today));
    });
    if (!result.ok)
        return result;
    // The path is ignored here, because writeDailyList writes to dailyListFile itself.
    result = unlessPresent(pictures::dailyListFile(),
                           [&](const QString&) { return writeDailyList(picturePaths, today); });
    if (!result.ok)
        return result;
    return unlessPresent(memo::memoFilePath(memo::VeldorMemo),
                         [&](const QString& path) { return writeMemos(path, today); });
}

std::array<QString, 33> demoDiary(const QDate& today) {
    std::array<QString, 33> texts;
    texts[3] = QStringLiteral("公園を散歩した。\r\n池のほとりで鳥を見た。");
    texts[17] = QStringLiteral("買い物：牛乳、パン、卵");
    texts[26] = QStringLiteral("美術館で風景画の展示を見る。\r\n午後２時、駅前で待ち合わせ。");
    // This is written last, so on the 3rd, 17th or 26th it replaces that day's fixed text.
    texts[size_t(today.day())] = QStringLiteral("Veldor を使い始めた。");
    return texts;
}

memo::MemoList demoMemos(const QDate& today) {
    memo::MemoList list;
    memo::insertMemoAt(list, 1,
                       memoOn(QStringLiteral("歯医者の予約　午後３時"), today.addDays(3), 15, 1));
    // This entry carries zeros where the other entries give a date and an hour.
    memo::insertMemoAt(list, 2, {QStringLiteral("牛乳とパンを買う"), 0, 0, 0, 0, -1});
    memo::insertMemoAt(list, 3,
                       memoOn(QStringLiteral("図書館の本を返す"), today.addDays(7), 10, -1));
    return list;
}

} // namespace demo
