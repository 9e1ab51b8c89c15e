#include "views/widgets/settings_dialog.h"

#include "core/veldor1.h"
#include "platform/core/twips.h"
#include "platform/widgets/control_table.h"
#include "platform/widgets/dialogs.h"
#include "platform/widgets/fonts.h"
#include "platform/widgets/named.h"
#include "platform/widgets/services.h"
#include "platform/widgets/window_frame.h"
#include "platform/widgets/window_registry.h"

#include <QDir>

#include <algorithm>

namespace views {

using namespace platform;

namespace {

// Background colours of the slot list, the chosen file's name label and the slot's path label.
constexpr VbColor SlotListBack{0xE0FFFF};
constexpr VbColor FileNameBack{0xFFFFC0};
constexpr VbColor SlotPathBack{0xC0E0FF};

// The slot list's texts, slot 1 first.
const char16_t* const SlotTexts[] = {
    u"  １月  ", u"  ２月  ", u"  ３月  ", u"  ４月  ", u"  ５月  ", u"  ６月  ", u"  ７月  ",
    u"  ８月  ", u"  ９月  ", u"  10月  ", u"  11月  ", u"  12月  ", u"   春   ", u"   夏   ",
    u"   秋   ", u"   冬   ", u"   朝   ", u"   昼   ", u"   夕   ", u"   夜   ", u"  固定  ",
};

// Mode captions in mode order, so ModeCaptions[index - 1] is the caption of mode index (1..5).
const char16_t* const ModeCaptions[] = {u"毎月変更", u"四季変更", u"昼夜変更", u"一枚固定",
                                        u"日替わり"};

// Labels paint no background unless autoFillBackground is set, so the colour would not show
// without it.
void setBack(QWidget& widget, VbColor back, QPalette::ColorRole role) {
    QPalette palette = widget.palette();
    palette.setColor(role, toQColor(back));
    widget.setPalette(palette);
    widget.setAutoFillBackground(true);
}

QLabel* borderedLabel(QWidget* parent, const QString& name, VbColor back) {
    auto* label = named(new QLabel(parent), name);
    label->setFrameStyle(QFrame::Box | QFrame::Plain);
    setBack(*label, back, QPalette::Window);
    return label;
}

} // namespace

// The connections come last because connectControls uses the pointers that both build steps
// create.
Form2::Form2(core::Veldor1& state, Services& services, WindowRegistry& windows, PictureHost& host,
             const DriveTable& drives)
    : state_(state), services_(services), windows_(windows), host_(host) {
    buildControls();
    buildFolderLists(drives);
    connectControls();
}

void Form2::buildControls() {
    setObjectName(QStringLiteral("Form2"));
    setCaption(QStringLiteral("設定"));
    setWindowFrame(*this, Sizing::Fixed, Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint);
    setFont(vbFont(faces::PGothic, 9));
    setBackColor(colors::Grey);
    setClientSizeTwips(5496, 5412);
    moveTwips(576, 960);

    SSPanel1 = named(new SSPanel(QStringLiteral("画像表示"), this), QStringLiteral("SSPanel1"));
    SSPanel1->place(120, 120, 1092, 372);
    buildModeOptions();

    Image1 = named(new PictureView(this), QStringLiteral("Image1"));
    Image1->setFrameStyle(QFrame::Box | QFrame::Plain);
    Image1->setGeometry(pixelRect(1800, 480, 1332, 1572));

    SSPanel2 = named(new SSPanel(QStringLiteral("画像ﾌｧｲﾙ"), this), QStringLiteral("SSPanel2"));
    SSPanel2->place(120, 2460, 1092, 372);
    List1 = named(new QListWidget(this), QStringLiteral("List1"));
    setBack(*List1, SlotListBack, QPalette::Base);
    List1->setGeometry(pixelRect(240, 3000, 1452, 1848));
    buildButtons();

    Label1 = borderedLabel(this, QStringLiteral("Label1"), FileNameBack);
    Label1->setAlignment(Qt::AlignCenter);
    Label1->setGeometry(pixelRect(3360, 4560, 1932, 252));
    Label2 = borderedLabel(this, QStringLiteral("Label2"), SlotPathBack);
    Label2->setGeometry(pixelRect(240, 5040, 5052, 252));
}

void Form2::buildModeOptions() {
    SSFrame1 = named(new SSFrame(QString(), this), QStringLiteral("SSFrame1"));
    SSFrame1->place(120, 600, 1452, 1620);
    // Options are stored at their mode number, so SSOption1[0] stays null and a mode value indexes
    // the array directly.
    for (int index = 1; index <= 5; ++index) {
        auto* option = new SSOption(QString::fromUtf16(ModeCaptions[index - 1]), SSFrame1);
        option->setObjectName(arrayName(QStringLiteral("SSOption1"), index));
        option->setFont(vbFont(faces::PGothic, 9));
        // Options stack 240 twips apart inside the frame: option 1 at 240, option 5 at 240 + 240 ×
        // 4 = 1200.
        option->place(240, 240 + 240 * (index - 1), 1092, 252);
        SSOption1[size_t(index)] = option;
    }
}

void Form2::buildButtons() {
    buildControlTable<SSCommand>(this,
                                 {{&SSCommand2, u"SSCommand2", u"変更", 1920, 3000, 600, 300},
                                  {&SSCommand4, u"SSCommand4", u"削除", 1920, 3380, 600, 300},
                                  {&SSCommand1, u"SSCommand1", u"確定", 1920, 3760, 600, 300},
                                  {&SSCommand3, u"SSCommand3", u"中止", 1920, 4140, 600, 300},
                                  {&SSCommand5, u"SSCommand5", u"作成", 2640, 3000, 600, 300},
                                  {&SSCommand6, u"SSCommand6", u"更新", 2640, 3380, 600, 300}});
    for (SSCommand* button : {SSCommand2, SSCommand1, SSCommand3})
        button->setFont(vbFont(faces::Mincho, 9));
    for (SSCommand* button : {SSCommand4, SSCommand5, SSCommand6})
        button->setFont(vbFont(faces::PGothic, 9));
}

void Form2::buildFolderLists(const DriveTable& drives) {
    Drive1 = named(new DriveList(drives, this), QStringLiteral("Drive1"));
    Drive1->setGeometry(pixelRect(3360, 240, 1932, 276));
    Dir1 = named(new DirList(this), QStringLiteral("Dir1"));
    Dir1->setGeometry(pixelRect(3360, 720, 1932, 1500));
    File1 = named(new FileList(this), QStringLiteral("File1"));
    File1->setGeometry(pixelRect(3360, 2400, 1932, 1872));
}

void Form2::connectControls() {
    // Each lambda captures its own index, so every option reports its own mode.
    for (int index = 1; index <= 5; ++index)
        connect(SSOption1[size_t(index)], &SSOption::Click, this,
                [this, index] { modeClicked(index); });
    // Only a click on the frame marks a change; picking an option sets SelectedMode and DailyMode
    // but leaves SettingsChanged as it is.
    connect(SSFrame1, &SSFrame::Click, this, [this] { SettingsChanged = 1; });
    // currentRowChanged sends -1 when no row is current; slotClicked ignores it.
    connect(List1, &QListWidget::currentRowChanged, this, &Form2::slotClicked);
    connect(Drive1, &QComboBox::currentIndexChanged, this, &Form2::driveChanged);
    // The file list follows each new folder, and the drive box is moved to the folder's drive when
    // the folder changes by other means.
    connect(Dir1, &DirList::Change, this, [this] {
        File1->setPath(Dir1->path());
        Drive1->showDriveOf(Dir1->path());
    });
    connect(File1, &FileList::Click, this, &Form2::fileClicked);
    connect(SSCommand2, &SSCommand::Click, this, &Form2::changeClicked);
    connect(SSCommand4, &SSCommand::Click, this, &Form2::deleteClicked);
    connect(SSCommand1, &SSCommand::Click, this, &Form2::confirmClicked);
    // Cancelling leaves ImagePaths and ImageMode untouched, since only the confirm handler copies
    // the dialog's values back; DailyMode has already been written by modeClicked.
    connect(SSCommand3, &SSCommand::Click, this, [this] { windows_.unload<Form2>(); });
    connect(SSCommand5, &SSCommand::Click, this, &Form2::OpenDesigner);
    connect(SSCommand6, &SSCommand::Click, this, &Form2::updateClicked);
}

void Form2::Load() {
    state_.Style.DesignerPictureOn = 1;
    // Reset on each load, so a reopened dialog writes only if something is changed again.
    SettingsChanged = -1;
    // When the main window is gone, hostChecks_ keeps its last read, or all false if it was never
    // read.
    if (const PictureHost* host = host_.get())
        hostChecks_ = host->settingsChecks();
    SelectedMode = state_.ImageMode;
    // The range check keeps the index inside SSOption1; a mode outside 1..5 checks no option, yet
    // SelectedMode still takes it.
    if (state_.ImageMode >= 1 && state_.ImageMode <= 5)
        SSOption1[size_t(state_.ImageMode)]->setValue(true);
    // The clamp keeps the copy inside both arrays: a count above core::PictureSlotCount copies
    // only that many slots, and a negative count copies none.
    const int slotCount = std::clamp(int(state_.ImageSlotCount), 0, core::PictureSlotCount);
    for (int i = 1; i <= slotCount; ++i)
        DialogSlotPaths[size_t(i)] = state_.ImagePaths[size_t(i)];
    // One row per slot in SlotTexts order, so row r is slot r + 1.
    for (const char16_t* text : SlotTexts)
        List1->addItem(QString::fromUtf16(text));
    // Set this way, no current row also survives the list getting the keyboard focus, which
    // would otherwise pick slot 1 without a click.
    List1->setCurrentIndex(QModelIndex());
    // With 0, 変更 and 削除 act on entry 0 until a row is clicked.
    SelectedSlot = 0;
    // The folder list's change brings the file and drive lists along.
    Dir1->setPath(QDir::currentPath());
}

void Form2::modeClicked(int index) {
    SelectedMode = qint16(index);
    // DailyMode takes effect at once, 1 for mode 5 and -1 for any other, while SelectedMode waits
    // for 確定.
    state_.DailyMode = index == 5 ? 1 : -1;
}

void Form2::slotClicked(int row) {
    if (row < 0)
        return;
    // Rows count from 0 and slots from 1: row 12, "春", is slot 13.
    SelectedSlot = qint16(row + 1);
    const QString& path = DialogSlotPaths[size_t(SelectedSlot)];
    Label2->setText(path);
    // The preview shows the path as edited in this dialog, which is empty after 削除.
    Image1->loadPicture(path);
}

void Form2::fileClicked() {
    const QString name = File1->fileName();
    Label1->setText(name);
    // Kept for 変更; until a file is clicked it is empty, so 変更 would then clear the slot.
    ChosenFilePath = joinPath(File1->path(), name);
    Image1->loadPicture(ChosenFilePath);
}

// A drive that cannot be opened leaves the folder list where it was.
void Form2::driveChanged(int index) {
    // The combo box sends -1 when it has no current entry.
    if (index < 0 || index >= Drive1->drives().size())
        return;
    // Remembered so that the drive box can be set back to the folder's drive if the new root
    // cannot be opened.
    const QString kept = Dir1->path();
    if (Dir1->setPath(Drive1->drives()[index].root))
        return;
    showError(services_.dialogs, QStringLiteral("ﾄﾞﾗｲﾌﾞが用意されていません"));
    Drive1->showDriveOf(kept);
}

void Form2::changeClicked() {
    // With no slot selected this writes entry 0, which the confirm handler never copies, since it
    // copies only slots 1 up to the clamped slot count.
    DialogSlotPaths[size_t(SelectedSlot)] = ChosenFilePath;
    Label2->setText(ChosenFilePath);
    SettingsChanged = 1;
}

void Form2::deleteClicked() {
    DialogSlotPaths[size_t(SelectedSlot)].clear();
    Label2->clear();
    SettingsChanged = 1;
}

} // namespace views
