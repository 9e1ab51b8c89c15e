#include "memo/widgets/memo_editor.h"
#include "memo/core/memo_editor_layout.h"

#include "memo/core/display_size.h"
#include "memo/core/memo_location.h"
#include "memo/core/memo_save.h"
#include "memo/core/memo_seconds.h"
#include "memo/core/memo_sort.h"
#include "memo/widgets/memo_follow_windows.h"
#include "memo/widgets/memo_window.h"

#include "platform/core/clock.h"
#include "platform/widgets/dialogs.h"
#include "platform/widgets/screen.h"
#include "platform/widgets/services.h"
#include "platform/widgets/window_registry.h"

#include <QScopedValueRollback>

#include <algorithm>

namespace memo {
namespace {

bool sameMemos(const MemoList& a, const MemoList& b) {
    return a.MemoCount == b.MemoCount &&
           std::equal(a.Slot.begin() + 1, a.Slot.begin() + 1 + a.MemoCount, b.Slot.begin() + 1);
}

} // namespace

MemoEditor::MemoEditor(const MemoProgram& program, MemoState& state, platform::Services& services,
                       platform::WindowRegistry& windows)
    : program_(program), state_(state), services_(services), windows_(windows),
      popupPlace_(program.defaultLeft, program.defaultTop) {
    buildControls();
    connectHandlers();
}

void MemoEditor::connectHandlers() {
    using platform::SSCheck;
    using platform::SSCommand;
    MemoOptions& options = state_.Options;
    connect(Combo1, &MemoCombo::Click, this, &MemoEditor::comboClick);
    connect(Text2, &QLineEdit::returnPressed, this,
            [this] { checkNumber(Text2, NumberBox::Month); });
    connect(Text3, &QLineEdit::returnPressed, this, [this] { checkNumber(Text3, NumberBox::Day); });
    connect(Text4, &QLineEdit::returnPressed, this,
            [this] { checkNumber(Text4, NumberBox::Hour); });
    connect(cycleOnBox, &SSCheck::Click, this, &MemoEditor::cycleOnClick);
    connect(wanderBox, &SSCheck::Click, this, &MemoEditor::wanderClick);
    connect(stayOnTopBox, &SSCheck::Click, this, &MemoEditor::stayOnTopClick);
    // Both take effect at the memo window's next start.
    connect(deadlineBox, &SSCheck::Click, this,
            [this, &options] { options.DeadlineOn = deadlineBox->value() ? 1 : -1; });
    connect(startAsIconBox, &SSCheck::Click, this,
            [this, &options] { options.StartAsIcon = startAsIconBox->value() ? 1 : -1; });
    connect(insertButton, &SSCommand::Click, this, [this] {
        if (numbersFit())
            mirror(InsertMemo(state_.List, state_.MemoSelected, editedMemo()));
    });
    connect(addButton, &SSCommand::Click, this, [this] {
        if (numbersFit())
            mirror(AddMemo(state_.List, state_.MemoSelected, editedMemo()));
    });
    connect(changeButton, &SSCommand::Click, this, [this] {
        if (numbersFit())
            mirror(ChangeMemo(state_.List, state_.MemoSelected, editedMemo()));
    });
    connect(removeButton, &SSCommand::Click, this,
            [this] { mirror(DeleteMemo(state_.List, state_.MemoSelected)); });
    connect(sortButton, &SSCommand::Click, this, &MemoEditor::sortClick);
    connect(saveButton, &SSCommand::Click, this, &MemoEditor::saveClick);
    connect(closeButton, &SSCommand::Click, this, [this] { windows_.unload<MemoEditor>(); });
}

void MemoEditor::Load() {
    if (MemoWindow* window = popup())
        popupPlace_ = {window->leftTwips(), window->topTwips()};
    placeAwayFromPopup();
    watchFile(*this, program_, state_, services_, windows_);
    state_.MemoSelected = 1;
    showSelected();
    showOptions();
}

// Setting the option boxes runs their handlers wherever the value changes, which re-applies
// the options to the memo window.
// The box is narrower than a period such as " 4.444444": its start shows, so that it reads
// as the seconds it is.
void MemoEditor::showSeconds(qint16 cycleTicks) {
    Text5->setText(secondsBoxText(program_, cycleTicks));
    Text5->setCursorPosition(0);
}

void MemoEditor::showOptions() {
    const MemoOptions& options = state_.Options;
    showSeconds(options.CycleTicks);
    startAsIconBox->setValue(options.StartAsIcon == 1);
    cycleOnBox->setValue(options.CycleOn != -1);
    deadlineBox->setValue(options.DeadlineOn == 1);
    services_.screen.setOnTop(*this, options.StayOnTop == 1);
    stayOnTopBox->setValue(options.StayOnTop == 1);
    wanderBox->setValue(options.WanderOn == 1);
}

// What the boxes hold is replaced only where it is the memo as it was, so nothing typed is lost.
void MemoEditor::showFileChanges(const MemoEntry& selectedBefore, bool optionsChanged) {
    const bool untouched = showsMemo(selectedBefore);
    Combo1->clear();
    for (const QString& text : memoTexts(state_.List))
        Combo1->addItem(text);
    Combo1->showChosen(state_.MemoSelected - 1);
    if (untouched && state_.MemoSelected <= state_.List.MemoCount) {
        Combo1->setText(state_.List.Slot[state_.MemoSelected].Text);
        showSelected();
    } else if (untouched) {
        showNoMemo();
    }
    if (optionsChanged)
        showOptions();
}

bool MemoEditor::showsMemo(const MemoEntry& memo) const {
    const MemoEntry shown = editedMemo();
    return shown.Text == memo.Text && dueKey(shown) == dueKey(memo) &&
           isImportant(shown) == isImportant(memo);
}

void MemoEditor::FillMemoList() {
    Combo1->clear();
    for (const QString& text : memoTexts(state_.List))
        Combo1->addItem(text);
    if (state_.List.MemoCount > 0)
        Combo1->setCurrentIndex(0);
}

// Without a window manager a new window opens at the screen's corner, over the memo window.
void MemoEditor::placeAwayFromPopup() {
    QRect memoWindow;
    if (const MemoWindow* window = popup())
        memoWindow = {window->leftTwips(), window->topTwips(), window->outerWidthTwips(),
                      program_.sizes[2].windowHeight};
    const QPoint place =
        editorPlace(services_.screen.sizeTwips(), program_.editorClient, memoWindow);
    moveTwips(place.x(), place.y());
}

MemoWindow* MemoEditor::popup() const {
    return windows_.find<MemoWindow>();
}

// The four numbers and the important mark of memo MemoSelected.
void MemoEditor::showSelected() {
    const MemoEntry& memo = shownMemo(state_.List, state_.MemoSelected);
    Text1->setText(numberBoxText(memo.Year));
    Text2->setText(numberBoxText(memo.Month));
    Text3->setText(numberBoxText(memo.Day));
    Text4->setText(numberBoxText(memo.Hour));
    importantBox->setValue(isImportant(memo));
}

void MemoEditor::showNoMemo() {
    Combo1->setText({});
    for (TextBox* box : {Text1, Text2, Text3, Text4})
        box->clear();
    importantBox->setValue(false);
}

MemoEntry MemoEditor::editedMemo() const {
    return memo::editedMemo(Combo1->text(), Text1->text(), Text2->text(), Text3->text(),
                            Text4->text(), importantBox->value());
}

// A number that 16 bits cannot hold would be stored as 0: the edit is refused, naming the
// box, and the user's boxes stay as typed.
bool MemoEditor::numbersFit() {
    const QString box =
        numberBoxOutOfRange(Text1->text(), Text2->text(), Text3->text(), Text4->text());
    if (box.isEmpty())
        return true;
    platform::showError(services_.dialogs,
                        QStringLiteral("%1の数は -32768 から 32767 までです。").arg(box));
    return false;
}

// The list of texts follows every change of the memo list, and marks the memo MemoSelected
// names (none after the last one was deleted); the typed text and the number boxes stay as
// they are.
void MemoEditor::mirror(const ComboEdit& edit) {
    switch (edit.kind) {
    case ComboEdit::Kind::Refused:
        return;
    case ComboEdit::Kind::Inserted:
        Combo1->insertItem(edit.position, edit.text);
        break;
    case ComboEdit::Kind::Replaced:
        Combo1->removeItem(edit.position);
        Combo1->insertItem(edit.position, edit.text);
        break;
    case ComboEdit::Kind::Removed:
        Combo1->removeItem(edit.position);
        break;
    }
    Combo1->showChosen(state_.MemoSelected - 1);
}

void MemoEditor::checkNumber(TextBox* box, NumberBox kind) {
    if (!numberBoxKeeps(kind, box->text()))
        box->clear();
}

void MemoEditor::comboClick() {
    state_.MemoSelected = selectedMemoFor(state_.List, Combo1->currentIndex());
    showSelected();
}

void MemoEditor::sortClick() {
    SortMemos(state_.List);
    FillMemoList();
    state_.MemoSelected = 1;
    if (state_.List.isEmpty())
        showNoMemo();
    else
        showSelected();
    showSeconds(state_.Options.CycleTicks);
}

void MemoEditor::cycleOnClick() {
    MemoOptions& options = state_.Options;
    MemoWindow* window = popup();
    if (cycleOnBox->value()) {
        if (window)
            window->counters().CycleCounter = 0;
        options.CycleOn = 1;
    } else {
        options.CycleOn = -1;
    }
    if (window)
        window->raise();
    if (const std::optional<qint16> ticks = cycleTicksFromSecondsBox(program_, Text5->text()))
        options.CycleTicks = *ticks;
    else
        showSeconds(options.CycleTicks);
    if (window)
        window->updateTimer();
}

void MemoEditor::wanderClick() {
    state_.Options.WanderOn = wanderBox->value() ? 1 : -1;
    if (MemoWindow* window = popup()) {
        window->raise();
        window->updateTimer();
    }
}

void MemoEditor::stayOnTopClick() {
    const bool onTop = stayOnTopBox->value();
    platform::Screen& screen = services_.screen;
    MemoWindow* window = popup();
    if (program_.onTopOrder == OnTopOrder::BothOnTop) {
        if (window)
            screen.setOnTop(*window, onTop);
        screen.setOnTop(*this, onTop);
    } else if (onTop) {
        // The pop-up stays above the editor, so the editor itself gives up its place on top.
        screen.setOnTop(*this, false);
        if (window)
            screen.setOnTop(*window, true);
    } else {
        if (window)
            screen.setOnTop(*window, false);
        screen.setOnTop(*this, false);
    }
    state_.Options.StayOnTop = onTop ? 1 : -1;
}

// The memo window's present place is saved; with the window closed, its last known place. A
// save that took in another program's memos shows the list as saved.
void MemoEditor::saveClick() {
    if (MemoWindow* window = popup())
        popupPlace_ = {window->leftTwips(), window->topTwips()};
    const MemoList before = state_.List;
    const QScopedValueRollback busy(state_.FileBusy, true);
    const platform::WriteResult result =
        SaveMemos(program_, memoFilePath(program_), popupPlace_.x(), popupPlace_.y(), Text5->text(),
                  state_, services_.dialogs, services_.clock.now());
    if (!result.ok) {
        platform::showError(services_.dialogs, result.error);
        return;
    }
    if (!sameMemos(state_.List, before))
        FillMemoList();
}

} // namespace memo
