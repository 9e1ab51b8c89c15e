#include "memo/widgets/memo_window.h"

#include "memo/core/display_size.h"
#include "memo/core/memo_file.h"
#include "memo/core/memo_location.h"
#include "memo/core/memo_purge.h"
#include "memo/widgets/memo_editor.h"
#include "memo/widgets/memo_follow_windows.h"

#include "platform/core/clock.h"
#include "platform/core/twips.h"
#include "platform/widgets/fonts.h"
#include "platform/widgets/screen.h"
#include "platform/widgets/services.h"
#include "platform/widgets/window_frame.h"
#include "platform/widgets/window_registry.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QTimer>

#include <cmath>
#include <utility>

namespace memo {
namespace {

constexpr platform::VbColor WindowBack{0xC0FFC0};
constexpr platform::VbColor TextBack{0xFFFFC0};

// Every key typed in the text box stays there, also those it has no use for, so that only keys
// meant for the window itself reach it.
class MemoTextBox : public TextArea {
public:
    using TextArea::TextArea;

protected:
    void keyPressEvent(QKeyEvent* e) override {
        TextArea::keyPressEvent(e);
        e->accept();
    }
};

} // namespace

MemoWindow::MemoWindow(const MemoProgram& program, MemoState& state, platform::Services& services,
                       platform::WindowRegistry& windows)
    : program_(program), state_(state), services_(services), windows_(windows) {
    buildControls();
    connect(Timer1, &QTimer::timeout, this, &MemoWindow::tick);
}

void MemoWindow::buildControls() {
    setObjectName(QString::fromLatin1(program_.popupName));
    setCaption(program_.popupCaption.toString());
    platform::setWindowFrame(*this, platform::Sizing::ByUser,
                             Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint |
                                 Qt::WindowCloseButtonHint);
    setFont(platform::vbFont(platform::faces::System, 13.2));
    setBackColor(WindowBack);
    setClientSizeTwips(program_.popupClient.width(), program_.popupClient.height());
    // Movements over the margin matter to the memo program even with no button held.
    setMouseTracking(true);

    Text1 = named(new MemoTextBox(this), "Text1");
    Text1->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    Text1->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // Focused on activation, the box would take every key, and a key could never end the memo
    // program; it takes keys only once clicked into.
    Text1->setFocusPolicy(Qt::ClickFocus);
    Text1->setBackColor(TextBack);
    Text1->setForeColor(platform::colors::Black);
    const QRect box = program_.textBox;
    Text1->place(box.x(), box.y(), box.width(), box.height());

    Timer1 = named(new QTimer(this), "Timer1");
    Timer1->setInterval(program_.timerIntervalMs);
}

void MemoWindow::Load() {
    seedAtStartUp(program_, services_.random, services_.clock.now());
    counters_ = TickCounters{};
    const MemoFileLoad loaded =
        LoadMemoFile(program_, memoFilePath(program_), state_.List, state_.Options);
    // Kept before any purge, so that the next save removes the expired memos from the file too.
    state_.ReadList = state_.List;
    state_.ReadOptions = state_.Options;
    moveTwips(loaded.Left, loaded.Top);
    watchFile(*this, program_, state_, services_, windows_);
    state_.MemoCurrent = 1;
    if (loaded.ok)
        startWithFile();
    else
        startWithDefaults();
}

// Changing the stay-on-top flag re-creates the window, so the minimised state is set after it.
void MemoWindow::startWithFile() {
    const MemoOptions& options = state_.Options;
    setOnTop(options.StayOnTop == 1);
    setWindowState(options.StartAsIcon == 1 ? Qt::WindowMinimized : Qt::WindowNoState);
    if (options.DeadlineOn == 1)
        PurgeExpiredMemos(state_.List, services_.clock.now());
    updateTimer();
    Text1->clear();
    DisplayMsg();
}

// Without a readable file nothing is shown until the first cycling step.
void MemoWindow::startWithDefaults() {
    setOnTop(true);
    setWindowState(Qt::WindowNoState);
    moveTwips(program_.defaultLeft, program_.defaultTop);
    Timer1->start();
}

void MemoWindow::setOnTop(bool onTop) {
    services_.screen.setOnTop(*this, onTop);
}

void MemoWindow::updateTimer() {
    if (timerEnabled(state_.Options))
        Timer1->start();
    else
        Timer1->stop();
}

void MemoWindow::showFileChanges() {
    updateTimer();
    DisplayMsg();
}

void MemoWindow::DisplayMsg() {
    if (isMinimized())
        return;
    const MemoEntry& memo = shownMemo(state_.List, state_.MemoCurrent);
    Text1->setBackColor(TextBack);
    Text1->setForeColor(isImportant(memo) ? platform::colors::Red : platform::colors::Black);
    // The heights are the window's outer ones; the title bar and borders take what the
    // smallest of them adds to the client area at design. A width the user gave stays.
    const int frameAllowance = program_.sizes[0].windowHeight - program_.popupClient.height();
    const MemoSize size = displaySize(program_, memo.Text);
    resize(width(), platform::toPixels(size.windowHeight - frameAllowance));
    const QRect box = program_.textBox;
    Text1->place(box.x(), box.y(), box.width(), size.textHeight);
    Text1->setPlainText(memo.Text);
}

void MemoWindow::tick() {
    const QRectF frame(leftTwips(), topTwips(), outerWidthTwips(), outerHeightTwips());
    const TickOutcome outcome =
        TimerTick(program_, state_, counters_, isMinimized(), services_.random, frame,
                  QSizeF(services_.screen.sizeTwips()));
    if (outcome.display)
        DisplayMsg();
    if (outcome.moveTo)
        moveTwips(int(std::lround(outcome.moveTo->x())), int(std::lround(outcome.moveTo->y())));
}

bool MemoWindow::onOwnSurface(QPoint pixels) const {
    return rect().contains(pixels) && childAt(pixels) == nullptr;
}

// A double-click arrives as press, release, press, double-click, release: the first release
// steps once, the last one belongs to the double-click.
void MemoWindow::mousePressEvent(QMouseEvent* e) {
    Form::mousePressEvent(e);
    releaseEndsDoubleClick_ = false;
}

void MemoWindow::mouseReleaseEvent(QMouseEvent* e) {
    Form::mouseReleaseEvent(e);
    if (!program_.popupClicks || e->button() != Qt::LeftButton)
        return;
    if (std::exchange(releaseEndsDoubleClick_, false))
        return;
    if (!onOwnSurface(e->position().toPoint()))
        return;
    stepToNextMemo(state_);
    DisplayMsg();
}

void MemoWindow::mouseDoubleClickEvent(QMouseEvent* e) {
    Form::mouseDoubleClickEvent(e);
    if (!program_.popupClicks || e->button() != Qt::LeftButton ||
        !onOwnSurface(e->position().toPoint()))
        return;
    releaseEndsDoubleClick_ = true;
    openEditor();
}

void MemoWindow::openEditor() {
    if (MemoEditor* editor = windows_.show<MemoEditor>())
        editor->FillMemoList();
}

void MemoWindow::mouseMoveEvent(QMouseEvent* e) {
    Form::mouseMoveEvent(e);
    const QPoint at = e->position().toPoint();
    if (onOwnSurface(at))
        emit MouseMovedOver({platform::toTwips(at.x()), platform::toTwips(at.y())});
}

// Only keys that type a character count, so that Alt on its way to another window, Shift or an
// arrow key do not.
void MemoWindow::keyPressEvent(QKeyEvent* e) {
    e->accept();
    if (!e->text().isEmpty())
        emit KeyPressedOnWindow();
}

} // namespace memo
