#include "demo/first_run.h"

#include "core/holiday_choice.h"
#include "core/settings_file.h"
#include "core/veldor1.h"
#include "demo/demo_scenes.h"
#include "pictures/daily_list.h"
#include "pictures/daily_pick.h"
#include "pictures/picture_walk.h"
#include "platform/core/data_paths.h"

#include <QDir>
#include <QFileInfo>
#include <QTemporaryDir>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <fcntl.h>
#include <span>

namespace demo {
namespace {

constexpr qint16 MonthlyMode = 1;
constexpr qint16 DailyMode = 5;

// "表示" loads the pictures, "日記" opens the diary on a day click, "予定" marks diary days.
constexpr std::array CalendarBoxes = {1, 4, 6};
// "比率" besides keeps the shape of the user's own photographs in the picture box.
constexpr std::array PhotographBoxes = {1, 4, 6, 9};

std::array<bool, 13> checkedBoxes(std::span<const int> boxes) {
    std::array<bool, 13> checked{};
    for (int box : boxes) {
        const auto* at = std::ranges::find(core::SettingsCheckOrder, box);
        checked[size_t(at - core::SettingsCheckOrder.begin())] = true;
    }
    return checked;
}

// The installed landscapes, one for each slot.
QStringList landscapesOf(const QString& demoPictures) {
    QStringList paths;
    for (int slot = 1; slot <= core::PictureSlotCount; ++slot)
        paths.append(platform::dataFilePath(demoPictures, pictureNameOfSlot(slot)));
    return paths;
}

// A list too short for even one draw would greet the user with the question of a used-up
// cycle: the landscapes beside the user's own pictures make it long enough.
QStringList dailyPictures(const QStringList& found, const QStringList& landscapes,
                          const QDate& today) {
    return pictures::cycleUsedUp(pictures::newDailyList(found, today)) ? found + landscapes : found;
}

platform::WriteResult writeDailyMode(const QStringList& daily, const QStringList& slotPaths,
                                     const QDate& today) {
    if (!pictures::replaceDailyList(pictures::newDailyList(daily, today)))
        return platform::WriteResult::failure(
            QStringLiteral("ファイル %1 に書き込めません。").arg(pictures::dailyListFile()));
    return core::writeSettingsFile(platform::currentDirFile(core::SettingsFileName), DailyMode,
                                   slotPaths, checkedBoxes(PhotographBoxes));
}

platform::WriteResult writeMonthlyMode(const QStringList& slotPaths) {
    return core::writeSettingsFile(platform::currentDirFile(core::SettingsFileName), MonthlyMode,
                                   slotPaths, checkedBoxes(CalendarBoxes));
}

// Gives `from` the name `to` unless something is called `to` already.
bool renameUnlessPresent(const QString& from, const QString& to) {
    const QByteArray source = QFile::encodeName(from);
    const QByteArray target = QFile::encodeName(to);
    if (::renameat2(AT_FDCWD, source.constData(), AT_FDCWD, target.constData(), RENAME_NOREPLACE) ==
        0)
        return true;
    // Filesystems without the exclusive rename: a rename over an empty folder would succeed.
    if (errno != EINVAL && errno != ENOSYS)
        return false;
    return !QFileInfo::exists(to) && ::rename(source.constData(), target.constData()) == 0;
}

} // namespace

platform::WriteResult fillNewDataFolder(const QString& picturesFolder, const QString& demoPictures,
                                        const QDate& today) {
    // Every mode and the designer have a picture from the first start on.
    const QStringList landscapes = landscapesOf(demoPictures);
    const QStringList found =
        pictures::searchFolder(picturesFolder, core::Veldor1().PictureFileLimit).paths;
    const platform::WriteResult settings =
        found.isEmpty()
            ? writeMonthlyMode(landscapes)
            : writeDailyMode(dailyPictures(found, landscapes, today), landscapes, today);
    if (!settings.ok)
        return settings;
    return core::writeHolidayRules(platform::currentDirFile(core::ProgramSettingsFileName),
                                   core::HolidayRules::CurrentLaw);
}

platform::WriteResult makeDataFolder(const QString& dataFolder, const QString& picturesFolder,
                                     const QString& demoPictures, const QDate& today) {
    const QFileInfo data(dataFolder);
    if (data.exists() || data.isSymLink())
        return platform::WriteResult::failure(
            QStringLiteral("%1 はもうあります。").arg(dataFolder));
    QDir().mkpath(data.absolutePath());
    QTemporaryDir scratch(data.absolutePath() + QStringLiteral("/.") + data.fileName() +
                          QStringLiteral("-XXXXXX"));
    if (!scratch.isValid())
        return platform::WriteResult::failure(
            QStringLiteral("フォルダ %1 を作れません。").arg(data.absolutePath()));
    const QString previous = QDir::currentPath();
    if (!QDir::setCurrent(scratch.path()))
        return platform::WriteResult::failure(
            QStringLiteral("フォルダ %1 に入れません。").arg(scratch.path()));
    platform::WriteResult filled = fillNewDataFolder(picturesFolder, demoPictures, today);
    QDir::setCurrent(previous);
    if (filled.ok && !renameUnlessPresent(scratch.path(), data.absoluteFilePath()))
        filled = platform::WriteResult::failure(
            QStringLiteral("フォルダ %1 を作れません。").arg(dataFolder));
    return filled;
}

} // namespace demo
