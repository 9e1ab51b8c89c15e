#pragma once

#include "memo/core/memo_list.h"
#include "memo/core/memo_program.h"
#include "memo/core/memo_ticker.h"
#include "memo/widgets/memo_widgets.h"

#include "platform/widgets/form.h"

#include <QPoint>

class QTimer;

namespace platform {
struct Services;
class WindowRegistry;
} // namespace platform

namespace memo {

// The memo window: Form4 "メモ" in the calendar program, Form1 "TabSlipです" in the memo program
// (its objectName). It shows one memo at a time, steps through them and wanders on its timer, and
// may stay on top. In the calendar program a click steps and a double-click opens the memo editor;
// in the memo program mouse movements and key presses are handed out as signals instead.
class MemoWindow : public platform::Form {
    Q_OBJECT
public:
    MemoWindow(const MemoProgram& program, MemoState& state, platform::Services& services,
               platform::WindowRegistry& windows);

    // Shows memo MemoCurrent, coloured and sized by it; nothing while minimised.
    void DisplayMsg();

    // Runs Timer1 unless cycling and wandering are both off.
    void updateTimer();

    // Shows the memos as they are after another program's save was taken in.
    void showFileChanges();

    // The counters the timer ticks; the editor's cycling box restarts CycleCounter.
    TickCounters& counters() { return counters_; }

    TextArea* Text1;
    QTimer* Timer1;

public slots:
    // One tick of Timer1: cycling, then wandering.
    void tick();

signals:
    // The pointer moved over the window's own surface (not its text box); client twips.
    void MouseMovedOver(QPoint twips);
    // A key typing a character reached the window itself; keys typed in the text box do not
    // count.
    void KeyPressedOnWindow();

protected:
    void Load() override;
    void mousePressEvent(QMouseEvent* e) override;
    void mouseReleaseEvent(QMouseEvent* e) override;
    void mouseDoubleClickEvent(QMouseEvent* e) override;
    void mouseMoveEvent(QMouseEvent* e) override;
    void keyPressEvent(QKeyEvent* e) override;

private:
    void buildControls();
    void startWithFile();
    void startWithDefaults();
    void setOnTop(bool onTop);
    bool onOwnSurface(QPoint pixels) const;
    void openEditor();

    const MemoProgram& program_;
    MemoState& state_;
    platform::Services& services_;
    platform::WindowRegistry& windows_;
    TickCounters counters_;
    bool releaseEndsDoubleClick_ = false;
};

} // namespace memo
