#pragma once

#include "core/picture_slots.h"
#include "platform/core/drives.h"
#include "platform/widgets/controls.h"
#include "platform/widgets/form.h"
#include "platform/widgets/picture_view.h"
#include "views/widgets/folder_lists.h"
#include "views/widgets/picture_host.h"

#include <QLabel>
#include <QListWidget>

#include <array>

namespace core {
struct Veldor1;
}
namespace platform {
struct Services;
class WindowRegistry;
} // namespace platform

namespace views {

// Form2: the picture settings dialog.
// The picture settings dialog "設定": the user gives each of the 21 picture slots a file,
// picks the picture mode, and confirms ("確定" applies and writes VELDOR.DEF when something
// was changed) or cancels. "更新" builds the daily picture list.
class Form2 : public platform::Form {
    Q_OBJECT
public:
    Form2(core::Veldor1& state, platform::Services& services, platform::WindowRegistry& windows,
          PictureHost& host, const platform::DriveTable& drives);

    platform::SSPanel* SSPanel1;
    platform::SSFrame* SSFrame1;
    std::array<platform::SSOption*, 6> SSOption1{}; // 1..5, the mode each selects
    platform::PictureView* Image1;
    platform::SSPanel* SSPanel2;
    QListWidget* List1;
    platform::SSCommand* SSCommand1;
    platform::SSCommand* SSCommand2;
    platform::SSCommand* SSCommand3;
    platform::SSCommand* SSCommand4;
    platform::SSCommand* SSCommand5;
    platform::SSCommand* SSCommand6;
    DriveList* Drive1;
    DirList* Dir1;
    FileList* File1;
    QLabel* Label1;
    QLabel* Label2;

    // The slot of the entry selected in the list, 1..21; 0 with none.
    qint16 selectedListSlot() const { return qint16(List1->currentRow() + 1); }

signals:
    // "作成": the calendar designer is to open.
    void OpenDesigner();

protected:
    void Load() override;

private:
    void buildControls();
    void buildModeOptions();
    void buildButtons();
    void buildFolderLists(const platform::DriveTable& drives);
    void connectControls();

    void modeClicked(int index);
    void slotClicked(int row);
    void fileClicked();
    void driveChanged(int index);
    void changeClicked();
    void deleteClicked();
    void confirmClicked();
    void updateClicked();

    core::Veldor1& state_;
    platform::Services& services_;
    platform::WindowRegistry& windows_;
    PictureHostWatch host_;
    // The main window's boxes as last read, kept for a main window closed before "確定".
    std::array<bool, 13> hostChecks_{};

    // Slot paths 1..21 as edited here; entry 0 takes 変更 and 削除 while no slot is selected.
    std::array<QString, core::PictureSlotCount + 1> DialogSlotPaths;
    qint16 SelectedSlot = 0;
    QString ChosenFilePath;
    qint16 SelectedMode = 0;
    // -1 until 変更, 削除 or a click on the mode frame; only 1 makes 確定 write.
    qint16 SettingsChanged = -1;
};

} // namespace views
