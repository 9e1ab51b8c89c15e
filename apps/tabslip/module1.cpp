/*
 * Starts and ends the tabslip memo program: Main turns a start away when a running copy's window
 * is found, when the run mode opens no window or when the instance lock is not taken, and
 * otherwise shows the memo window and, in settings mode, the editor. The window factories it
 * registers route mouse moves, key presses and unloads back to it, with context_ as receiver so
 * the connections end with it. Every path that ends the program goes through end.
 */
#include "apps/tabslip/module1.h"

#include "apps/tabslip/mouse_rule.h"

#include "memo/core/memo_program.h"
#include "memo/widgets/memo_editor.h"
#include "memo/widgets/memo_window.h"

#include "platform/widgets/window_registry.h"

namespace tabslip {

using memo::MemoEditor;
using memo::MemoWindow;
using memo::TabslipMemo;

Module1::Module1(memo::MemoState& state, platform::Services& services,
                 platform::WindowRegistry& windows, Surroundings surroundings)
    : state_(state), services_(services), windows_(windows),
      surroundings_(std::move(surroundings)) {
    defineWindows();
}

void Module1::defineWindows() {
    windows_.define<MemoWindow>([this] {
        auto* window = new MemoWindow(TabslipMemo, state_, services_, windows_);
        QObject::connect(window, &MemoWindow::MouseMovedOver, &context_,
                         [this](QPoint twips) { mouseMoved(twips); });
        QObject::connect(window, &MemoWindow::KeyPressedOnWindow, &context_, [this] { end(); });
        QObject::connect(window, &platform::Form::Unloaded, &context_,
                         [this] { windowUnloaded(); });
        return window;
    });
    windows_.define<MemoEditor>([this] {
        auto* editor = new MemoEditor(TabslipMemo, state_, services_, windows_);
        QObject::connect(editor, &platform::Form::Unloaded, &context_,
                         [this] { windowUnloaded(); });
        return editor;
    });
}

bool Module1::runningCopyFound() const {
    return surroundings_.windowExists(TabslipMemo.popupCaption.toString()) ||
           surroundings_.windowExists(TabslipMemo.editorCaption.toString());
}

bool Module1::Main(const QString& commandLine) {
    if (runningCopyFound()) {
        end();
        return false;
    }
    runMode_ = runModeFor(commandLine);
    // A start that opens no window needs no lock, so it cannot turn away a real start.
    if (!opensWindows(runMode_) || !surroundings_.takeInstanceLock()) {
        end();
        return false;
    }
    windows_.show<MemoWindow>();
    if (runMode_ == RunMode::Settings) {
        // show may give no editor, and then the list is not filled.
        if (MemoEditor* editor = windows_.show<MemoEditor>())
            editor->FillMemoList();
    }
    return true;
}

void Module1::mouseMoved(QPoint twips) {
    // The outcome depends on the run mode and the wander option as well as on where the pointer
    // is, in twips.
    switch (mouseMoveOutcome(runMode_, twips, MouseRef, state_.Options.WanderOn)) {
    case MouseOutcome::Ignore:
        break;
    case MouseOutcome::MoveToCorner:
        if (MemoWindow* window = windows_.find<MemoWindow>())
            window->moveTwips(0, 0);
        break;
    case MouseOutcome::EndProgram:
        end();
        break;
    }
}

// The program lives as long as one of its two windows does.
void Module1::windowUnloaded() {
    if (!windows_.isLoaded<MemoWindow>() && !windows_.isLoaded<MemoEditor>())
        end();
}

// Unsaved edits are dropped without a word.
void Module1::end() {
    if (ended_)
        return;
    // ended_ is set before the windows are unloaded, so an Unloaded signal that leads back here
    // through windowUnloaded returns at once and the program is ended only once.
    ended_ = true;
    windows_.unloadAll();
    surroundings_.endProgram();
}

} // namespace tabslip
