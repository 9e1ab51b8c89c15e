/*
 * Keeps the open memo windows in step with the memo file when it changes on disk. watchFile
 * parents a MemoFileWatch to `owner`, so watching ends when owner is destroyed. Its lambda
 * captures the program, state, services and registry by reference, so these must outlive owner.
 * followFileChanges takes the file in through followMemoFile, then refreshes whichever MemoWindow
 * and MemoEditor the registry finds.
 */
#include "memo/widgets/memo_follow_windows.h"

#include "memo/core/display_size.h"
#include "memo/core/memo_file_watch.h"
#include "memo/core/memo_follow.h"
#include "memo/core/memo_location.h"
#include "memo/widgets/memo_editor.h"
#include "memo/widgets/memo_window.h"

#include "platform/widgets/dialogs.h"
#include "platform/widgets/services.h"
#include "platform/widgets/window_registry.h"

#include <QScopedValueRollback>

namespace memo {

void watchFile(QObject& owner, const MemoProgram& program, MemoState& state,
               platform::Services& services, platform::WindowRegistry& windows) {
    auto* watch = new MemoFileWatch(memoFilePath(program), &owner);
    QObject::connect(watch, &MemoFileWatch::changed, &owner,
                     [&program, &state, &services, &windows] {
                         followFileChanges(program, state, services, windows);
                     });
}

// Both windows watch the file; whichever hears of a change first takes it in, and the other
// then finds the file as it was last read.
void followFileChanges(const MemoProgram& program, MemoState& state, platform::Services& services,
                       platform::WindowRegistry& windows) {
    // FileBusy is the reentrancy guard: a change reported while one is still being taken in is
    // dropped.
    if (state.FileBusy)
        return;
    // The rollback restores FileBusy on every return below.
    const QScopedValueRollback busy(state.FileBusy, true);
    // Snapshots taken before the file is read let the editor reselect its memo and learn whether
    // the options changed.
    const MemoEntry selectedBefore = shownMemo(state.List, state.MemoSelected);
    const MemoOptions optionsBefore = state.Options;
    ConflictQuestions questions(services.dialogs);
    const FileFollow follow = followMemoFile(program, memoFilePath(program), state, questions);
    // Any other outcome leaves both windows as they are.
    if (follow != FileFollow::Taken && follow != FileFollow::Merged)
        return;
    if (MemoWindow* window = windows.find<MemoWindow>())
        window->showFileChanges();
    if (MemoEditor* editor = windows.find<MemoEditor>())
        editor->showFileChanges(selectedBefore, !(state.Options == optionsBefore));
}

} // namespace memo
