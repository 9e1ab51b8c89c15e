#pragma once

#include "memo/core/memo_editing.h"
#include "memo/core/memo_list.h"
#include "memo/core/memo_program.h"
#include "memo/widgets/memo_combo.h"
#include "memo/widgets/memo_widgets.h"

#include "platform/widgets/controls.h"
#include "platform/widgets/form.h"

#include <QPoint>

namespace platform {
struct Services;
class WindowRegistry;
} // namespace platform

namespace memo {

class MemoWindow;

// The memo editor: Form5 "メモ設定" in the calendar program, Form2 "設定です" in the memo program
// (its objectName). It edits the in-memory memo list and options, so the memo window shows every
// change at its next display; only the save button writes the file. The controls carry each
// program's own names (see MemoProgram::editorNames); the members here are named by role.
class MemoEditor : public platform::Form {
    Q_OBJECT
public:
    MemoEditor(const MemoProgram& program, MemoState& state, platform::Services& services,
               platform::WindowRegistry& windows);

    // Lists the texts of all memos in Combo1 and chooses the first one, as the windows that
    // open the editor do.
    void FillMemoList();

    // Shows the memos and options as they are after another program's save was taken in;
    // `selectedBefore` is the memo the editor had selected until then.
    void showFileChanges(const MemoEntry& selectedBefore, bool optionsChanged);

    MemoCombo* Combo1;
    TextBox* Text1; // year
    TextBox* Text2; // month
    TextBox* Text3; // day
    TextBox* Text4; // hour
    platform::SSFrame* Frame1;
    TextBox* Text5; // cycling period in seconds
    platform::SSCheck* importantBox;
    platform::SSCheck* cycleOnBox;
    platform::SSCheck* deadlineBox;
    platform::SSCheck* startAsIconBox;
    platform::SSCheck* stayOnTopBox;
    platform::SSCheck* wanderBox;
    platform::SSCommand* insertButton;
    platform::SSCommand* addButton;
    platform::SSCommand* changeButton;
    platform::SSCommand* removeButton;
    platform::SSCommand* sortButton;
    platform::SSCommand* saveButton;
    platform::SSCommand* closeButton;

protected:
    void Load() override;

private:
    void buildControls();
    void buildNumberRow();
    void buildFrame();
    void buildOptions();
    void buildButtons();
    void connectHandlers();

    void placeAwayFromPopup();
    MemoWindow* popup() const;
    void showSelected();
    void showNoMemo();
    void showOptions();
    void showSeconds(qint16 cycleTicks);
    bool showsMemo(const MemoEntry& memo) const;
    MemoEntry editedMemo() const;
    bool numbersFit();
    void mirror(const ComboEdit& edit);
    void checkNumber(TextBox* box, NumberBox kind);

    void comboClick();
    void sortClick();
    void cycleOnClick();
    void wanderClick();
    void stayOnTopClick();
    void saveClick();

    const MemoProgram& program_;
    MemoState& state_;
    platform::Services& services_;
    platform::WindowRegistry& windows_;
    QPoint popupPlace_; // the memo window's last known place, twips
};

} // namespace memo
