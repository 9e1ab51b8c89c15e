/*
 * Builds and wires the main window's controls, and on Load fills the shared state from the screen,
 * the clock and the settings files before showing the current month. The two scroll bars carry the
 * shown year and month. Their change handlers recompute the month's first weekday, repaint the
 * side grid, refill the schedule list and, when the overlay check boxes are on, repaint the month
 * over the picture. Check box handlers open or close the memo window, keep the window on top, or
 * repaint a frozen grid. Any change of the window's size closes the windows bound to it.
 */
#include "mainwin/widgets/main_window.h"
#include "mainwin/core/layout.h"
#include "mainwin/core/screen_sizes.h"

#include "core/almanac_choice.h"
#include "core/calendar.h"
#include "core/diary_file.h"
#include "core/holiday_choice.h"
#include "core/holidays.h"
#include "core/settings_file.h"
#include "core/veldor1.h"
#include "memo/widgets/memo_window.h"
#include "platform/core/clock.h"
#include "platform/core/data_paths.h"
#include "platform/session/window_owner.h"
#include "platform/widgets/screen.h"
#include "platform/widgets/services.h"
#include "platform/widgets/window_registry.h"
#include "views/widgets/diary_window.h"
#include "views/widgets/settings_dialog.h"

#include <QApplication>

namespace mainwin {

Form1::Form1(core::Veldor1& state, platform::Services& services, platform::WindowRegistry& windows)
    : state_(state), services_(services), windows_(windows) {
    // Controls must exist before they are connected, and day tips read the day cells and overlay
    // labels built here.
    buildControls();
    connectControls();
    installDayTips();
}

// Passes straight through to core::Holiday.
qint16 Form1::Holiday(int calYear, int calMonth, qint16 today) const {
    return core::Holiday(calYear, calMonth, today);
}

void Form1::connectControls() {
    connect(VScroll1, &QScrollBar::valueChanged, this, &Form1::yearChanged);
    connect(VScroll2, &QScrollBar::valueChanged, this, &Form1::monthChanged);
    // Each cell's lambda keeps its own 1-based index, so dayClicked learns which of the 42 cells
    // was pressed.
    for (int cell = 1; cell <= 42; ++cell) {
        connect(SSPanel1[cell], &platform::SSPanel::Click, this,
                [this, cell] { dayClicked(cell); });
    }
    connect(SSCommand[1], &platform::SSCommand::Click, this, [this] {
        // The window is made owner of Form2 before it is shown.
        platform::setOwner(*windows_.load<views::Form2>(), *this);
        windows_.show<views::Form2>();
    });
    connect(SSCommand[2], &platform::SSCommand::Click, this, &Form1::EndProgram);
    connect(SSCommand[3], &platform::SSCommand::Click, this, &Form1::printWindow);
    connect(SSCommand[4], &platform::SSCommand::Click, this, &Form1::browseStep);
    connect(SSCommand[5], &platform::SSCommand::Click, this, &Form1::miniClicked);
    connect(SSCommand[6], &platform::SSCommand::Click, this, &Form1::showYearlyCalendar);
    connect(SSCheck[1], &platform::SSCheck::Click, this, &Form1::showBoxClicked);
    connect(SSCheck[2], &platform::SSCheck::Click, this, &Form1::sizeBoxClicked);
    connect(SSCheck[3], &platform::SSCheck::Click, this, &Form1::freezeBoxClicked);
    connect(SSCheck[4], &platform::SSCheck::Click, this, &Form1::diaryBoxClicked);
    connect(SSCheck[5], &platform::SSCheck::Click, this, &Form1::stayOnTopClicked);
    connect(SSCheck[6], &platform::SSCheck::Click, this, &Form1::marksBoxClicked);
    connect(SSCheck[7], &platform::SSCheck::Click, this, &Form1::largestBoxClicked);
    connect(SSCheck[8], &platform::SSCheck::Click, this, &Form1::memoBoxClicked);
    connect(SSCheck[9], &platform::SSCheck::Click, this, &Form1::ratioBoxClicked);
    connect(SSCheck[10], &platform::SSCheck::Click, this, &Form1::maskBoxClicked);
    connect(SSCheck[11], &platform::SSCheck::Click, this, &Form1::scheduleBoxClicked);
    connect(SSCheck[12], &platform::SSCheck::Click, this, &Form1::hideBoxClicked);
    connect(SSCheck[13], &platform::SSCheck::Click, this, &Form1::browseBoxClicked);
    // The same box also reports mouse presses, so a right press can be told apart from a plain
    // click.
    connect(SSCheck[13], &platform::SSCheck::MouseDown, this, &Form1::browseBoxPressed);
    connect(SSCheck[14], &platform::SSCheck::Click, this, &Form1::dateBarsBoxClicked);
    // The window sees every key before its controls do.
    qApp->installEventFilter(this);
}

void Form1::Load() {
    // The place of check box 12 as built, in twips, is kept in the shared state before the
    // settings are read.
    state_.HideCheckTop = float(SSCheck[12]->topTwips());
    state_.HideCheckLeft = qint16(SSCheck[12]->leftTwips());
    LoadSettings();

    const QDate today = services_.clock.now().date();
    state_.ViewYear = state_.TodayYear = qint16(today.year());
    // View and today start equal; setTodayCaptions reads ViewYear and ViewMonth for its year and
    // month panels, so they are set first.
    state_.ViewMonth = state_.TodayMonth = qint16(today.month());
    state_.TodayDay = qint16(today.day());
    setTodayCaptions();

    {
        // The year change paints the month and, but in January, the month change paints it
        // again, each filling an open schedule list too: the month file is read once for all.
        const core::MonthFilesReadOnce once(state_);
        // Setting the bars runs yearChanged and monthChanged, which do the first painting of the
        // month.
        VScroll1->setValue(state_.ViewYear);
        VScroll2->setValue(state_.ViewMonth);
    }

    // Mode 5 is the daily picture: the window is fitted to it and DailyMode 1 keeps later month
    // changes from replacing it.
    if (state_.ImageMode == 5) {
        PickDailyPicture();
        FitWindowToPicture();
        state_.DailyMode = 1;
    } else {
        ShowModePicture();
        state_.DailyMode = -1;
    }
    // -1 marks the diary and mini windows as not yet shown.
    state_.DiaryWindowState = -1;
    state_.MiniWindowState = -1;
    PlaceOverlayGrid();
    placeAtRightEdge(*SSCheck[14]);
    // From now on the grids show a month, and are painted again whenever the choices change.
    connect(&state_.Choices, &core::CalendarChoices::changed, this, &Form1::choicesChanged);
}

void Form1::LoadSettings() {
    // The design size is the client area's: the frame is known only once the window manager
    // has framed the window, and comes on top wherever the window's size is set.
    state_.BaseFormHeight = qint16(clientHeightTwips());
    state_.BaseFormWidth = qint16(clientWidthTwips());
    state_.BaseImageHeight = layout::ImageHeight;
    state_.BaseImageWidth = layout::ImageWidth;
    state_.BaseImageTop = layout::ImageTop;
    state_.BaseImageLeft = layout::ImageLeft;

    const QSize resolution = services_.screen.resolutionPixels();
    // The largest window size and a screen class are derived from the screen's size in twips and
    // its pixel resolution.
    const ScreenLimits limits = screenLimits(services_.screen.sizeTwips(), resolution);
    state_.MaxFormHeight = limits.maxFormHeight;
    state_.MaxFormWidth = limits.maxFormWidth;
    state_.ScreenClass = limits.screenClass;
    state_.ScreenPixelsX = qint16(resolution.width());
    state_.ScreenPixelsY = qint16(resolution.height());

    state_.DailyMode = -1;
    state_.ImageSlotCount = core::PictureSlotCount;
    // Mode 1 holds unless the settings file gives another.
    state_.ImageMode = 1;
    for (int i = 1; i <= 7; ++i) {
        // WeekdayNames is indexed 1..7 while the captions table starts at 0, so name i takes entry
        // i - 1.
        state_.WeekdayNames[i] = QString::fromUtf16(core::WeekdayCaptions[i - 1]);
    }

    // Read before the check boxes are restored: the views they open show the choices at once.
    const QString iniPath = platform::currentDirFile(core::ProgramSettingsFileName);
    state_.Choices.setHolidays(core::readHolidayRules(iniPath));
    state_.Choices.setAlmanacShown(core::readAlmanacShown(iniPath));

    const core::SettingsRead read =
        core::readSettingsFile(platform::currentDirFile(core::SettingsFileName));
    // Picture slots are 1-based: the first path read goes to slot 1.
    for (int slot = 1; slot <= read.paths.size(); ++slot) {
        state_.ImagePaths[slot] = read.paths[slot - 1];
    }
    for (int box : read.checkedBoxes) {
        // Each number read is used directly as an index into SSCheck.
        SSCheck[box]->setValue(true);
    }
    if (read.imageMode) {
        state_.ImageMode = *read.imageMode;
    }
}

void Form1::setTodayCaptions() {
    const int weekday = core::weekdayOf(state_.TodayYear, state_.TodayMonth, state_.TodayDay);
    // Today's panel shows year, month and day with their Japanese units and the weekday name in
    // brackets.
    SSPanel50->setCaption(QStringLiteral("%1年%2月%3日(%4)")
                              .arg(state_.TodayYear)
                              .arg(state_.TodayMonth)
                              .arg(state_.TodayDay)
                              .arg(state_.WeekdayNames[weekday]));
    SSPanel51->setCaption(QStringLiteral("%1年").arg(state_.ViewYear));
    SSPanel52->setCaption(QStringLiteral("%1月").arg(state_.ViewMonth));
}

void Form1::yearChanged(int value) {
    windows_.unload<views::Form3>();
    state_.ViewYear = qint16(value);
    SSPanel51->setCaption(QStringLiteral("%1年").arg(value));
    // The first weekday is recomputed for the new year with the present month before the grid is
    // painted.
    state_.FirstWeekday = core::firstWeekdayOf(state_.ViewYear, state_.ViewMonth);
    PaintSideGrid();
    refillSchedule();
    // With the overlay box on, the month over the picture follows the year at once.
    if (SSCheck[7]->value()) {
        PaintOverlayGrid();
        setOverlayTitle();
    }
}

void Form1::monthChanged(int value) {
    // The day window (Form3) belongs to one month and closes with any change of it.
    windows_.unload<views::Form3>();
    // The bar runs 0..13 so that stepping past either end wraps within the same year;
    // setting it again is itself a month change.
    if (value >= 13) {
        // Stepping down from 12 gives 13: the month becomes 1 and setValue(1) re-enters this
        // handler, which does the painting, so the outer call returns at once.
        state_.ViewMonth = 1;
        VScroll2->setValue(1);
        return;
    }
    if (value <= 0) {
        state_.ViewMonth = 12;
        VScroll2->setValue(12);
        return;
    }
    state_.ViewMonth = qint16(value);
    SSPanel52->setCaption(QStringLiteral("%1月").arg(value));
    state_.FirstWeekday = core::firstWeekdayOf(state_.ViewYear, state_.ViewMonth);
    PaintSideGrid();
    // -1 means the picture follows the month; with a daily picture shown (1) it stays as it is.
    if (state_.DailyMode == -1) {
        ShowModePicture();
        // With the size box on, the window is refitted to the month's picture.
        if (SSCheck[2]->value()) {
            FitWindowToPicture();
        }
    }
    refillSchedule();
    // Unlike a year change, the overlay is repainted here only when the date bars box is on too,
    // and the box and both bars are placed again at the right edge.
    if (SSCheck[7]->value() && SSCheck[14]->value()) {
        PaintOverlayGrid();
        setOverlayTitle();
        placeAtRightEdge(*SSCheck[14]);
        placeAtRightEdge(*VScroll1);
        placeAtRightEdge(*VScroll2);
    }
    if (SSCheck[14]->value()) {
        keepPointerOnMonthBar();
    }
}

void Form1::keepPointerOnMonthBar() {
    // Repeated clicks on the same arrow then step through the months.
    services_.screen.setCursorPos(VScroll2->mapToGlobal(VScroll2->rect().center()));
}

void Form1::stayOnTopClicked() {
    // The box's state is passed on as it stands: checked keeps the window on top.
    services_.screen.setOnTop(*this, SSCheck[5]->value());
}

void Form1::resizeEvent(QResizeEvent* e) {
    // The base handling runs first; the size-bound windows close after it.
    platform::Form::resizeEvent(e);
    closeSizeBoundWindows();
}

// Minimising and restoring change the window's size too, without a resize event.
void Form1::changeEvent(QEvent* e) {
    platform::Form::changeEvent(e);
    if (e->type() == QEvent::WindowStateChange) {
        closeSizeBoundWindows();
    }
}

// Windows that belong to the window's present size close with any change of it.
void Form1::closeSizeBoundWindows() {
    // Both the settings window and the day window are laid out for the present size.
    windows_.unload<views::Form2>();
    windows_.unload<views::Form3>();
}

void Form1::memoBoxClicked() {
    // Unchecking closes the memo window.
    if (!SSCheck[8]->value()) {
        windows_.unload<memo::MemoWindow>();
        return;
    }
    // A window already open is left alone, so no second Unloaded connection is made.
    if (windows_.isLoaded<memo::MemoWindow>()) {
        return;
    }
    auto* memos = windows_.show<memo::MemoWindow>();
    // Closing the memo window itself unchecks box 8, keeping box and window in step.
    connect(memos, &memo::MemoWindow::Unloaded, this, [this] { SSCheck[8]->setValue(false); });
}

void Form1::freezeBoxClicked() {
    // Unfreezing repaints the side grid at once so it catches up with the shown month; freezing
    // leaves it as painted.
    if (!SSCheck[3]->value()) {
        PaintSideGrid();
    }
}

} // namespace mainwin
