#include "core/settings_file.h"
#include "core/veldor1.h"
#include "pictures/picture_search.h"
#include "platform/core/data_paths.h"
#include "platform/widgets/dialogs.h"
#include "platform/widgets/services.h"
#include "platform/widgets/window_registry.h"
#include "views/widgets/picture_host.h"
#include "views/widgets/search_progress.h"
#include "views/widgets/settings_dialog.h"

#include <QPointer>

#include <algorithm>

// "確定" and "更新" call into the main window, whose resize unloads this dialog; from those
// calls on, both work only with what outlives the dialog.
namespace views {

using namespace platform;

namespace {

QStringList slotPaths(const core::Veldor1& state) {
    QStringList paths;
    for (int i = 1; i <= core::PictureSlotCount; ++i)
        paths.append(state.ImagePaths[size_t(i)]);
    return paths;
}

// The daily pick or the mode's picture, then the main window fitted around it, as far as the
// main window is still there.
void showNewPicture(const PictureHostWatch& host, bool daily) {
    if (PictureHost* main = host.get()) {
        if (daily)
            main->PickDailyPicture();
        else
            main->ShowModePicture();
    }
    if (PictureHost* main = host.get())
        main->FitWindowToPicture();
}

} // namespace

// The shared state and the main window's picture change whether or not the file is written;
// a failed write keeps the dialog open and says so, since the user would otherwise believe
// the settings saved. The main window's boxes are read before the pick, which may ask a
// question and let the main window be closed meanwhile.
void Form2::confirmClicked() {
    core::Veldor1& state = state_;
    const PictureHostWatch host = host_;
    Dialogs& dialogs = services_.dialogs;
    WindowRegistry& windows = windows_;
    const bool write = SettingsChanged == 1;
    QPointer<Form2> self(this);
    if (const PictureHost* main = host.get())
        hostChecks_ = main->settingsChecks();
    const std::array<bool, 13> checks = hostChecks_;

    const int slotCount = std::clamp(int(state.ImageSlotCount), 0, core::PictureSlotCount);
    for (int i = 1; i <= slotCount; ++i)
        state.ImagePaths[size_t(i)] = DialogSlotPaths[size_t(i)];
    state.ImageMode = SelectedMode;
    showNewPicture(host, state.DailyMode > 0);

    if (write) {
        const WriteResult result = core::writeSettingsFile(
            currentDirFile(core::SettingsFileName), state.ImageMode, slotPaths(state), checks);
        if (!result.ok) {
            showError(dialogs, result.error);
            return;
        }
    }
    if (self)
        windows.unload<Form2>();
}

void Form2::updateClicked() {
    core::Veldor1& state = state_;
    if (state.driveSearchRunning)
        return;
    const PictureHostWatch host = host_;
    Dialogs& dialogs = services_.dialogs;
    const pictures::ListSource source = pictures::askListSource(dialogs);
    if (source == pictures::ListSource::None)
        return;
    const QDate today(state.TodayYear, state.TodayMonth, state.TodayDay);
    pictures::ListBuild built;
    if (source == pictures::ListSource::Folder) {
        built =
            pictures::buildListFromFolder(File1->path(), today, state.PictureFileLimit, dialogs);
    } else {
        QPointer<Form2> self(this);
        const DriveTable drives(Drive1->drives());
        state.driveSearchRunning = true;
        SSCommand6->setEnabled(false);
        built = buildListWithProgress(drives, today, state.PictureFileLimit, dialogs);
        state.driveSearchRunning = false;
        if (self)
            SSCommand6->setEnabled(true);
    }
    if (!built.written)
        return;
    state.DailyTotal = built.count;
    state.DailyRemaining = built.count;
    if (state.DailyMode > 0)
        showNewPicture(host, true);
}

} // namespace views
