/*
 * Switches the main window between its full layout and two layouts that hide the left half. "隠蔽"
 * hides the left half outright, while "最大" shows the overlay labels over the picture in its place.
 * leftHalfControls lists what is hidden and later shown back: every command, the check boxes 1 to
 * 13 except 12, the side grid, the frames and the bars. PaintOverlayGrid writes and colours the
 * month's days into the labels, and "年月日" brings the two date bars to the right edge.
 */
#include "mainwin/core/layout.h"
#include "mainwin/widgets/main_window.h"

#include "core/calendar.h"
#include "core/month_colouring.h"
#include "core/veldor1.h"
#include "mainwin/widgets/text_color.h"
#include "pictures/picture_action.h"
#include "platform/core/numbers.h"
#include "platform/core/twips.h"

namespace mainwin {

namespace colors = platform::colors;

namespace {
// Indexed by the day type that colourMonth gives each day, in the order navy, cyan, red.
constexpr core::DayPalette OverlayPalette{colors::Navy, colors::Cyan, colors::Red};
} // namespace

QList<QWidget*> Form1::leftHalfControls() const {
    QList<QWidget*> controls;
    for (int n = 1; n <= 6; ++n) {
        controls.append(SSCommand[n]);
    }
    for (int n = 1; n <= 13; ++n) {
        // Box 12 is "隠蔽" itself, which stays visible so the layout can be brought back.
        if (n != 12) {
            controls.append(SSCheck[n]);
        }
    }
    for (int cell = 1; cell <= core::GridCells; ++cell) {
        controls.append(SSPanel1[cell]);
    }
    for (int i = 1; i <= 7; ++i) {
        controls.append(WeekdayPanel[i]);
    }
    controls << SSFrame1 << SSFrame2 << SSFrame3 << VScroll1 << VScroll2;
    return controls;
}

void Form1::setOverlayVisible(bool visible) {
    for (int cell = 1; cell <= core::GridCells; ++cell) {
        Label1[cell]->setVisible(visible);
    }
    for (int i = 1; i <= 7; ++i) {
        Label2[i]->setVisible(visible);
    }
    Label3->setVisible(visible);
}

void Form1::PlaceOverlayGrid() {
    // Outside the "最大" layout the "年月日" box is hidden.
    if (!SSCheck[7]->value()) {
        SSCheck[14]->hide();
    }
}

void Form1::PaintOverlayGrid() {
    const core::MonthColouring month =
        core::colourMonth(state_.ViewYear, state_.ViewMonth, state_.Choices.holidays());
    // Stores the month length as the side grid does, and records which month the labels now show.
    state_.DaysInMonth = month.daysInMonth;
    overlayYear_ = state_.ViewYear;
    overlayMonth_ = state_.ViewMonth;
    // All 42 labels are cleared first, so cells outside the month stay empty.
    for (int cell = 1; cell <= core::GridCells; ++cell) {
        Label1[cell]->clear();
        setTextColor(*Label1[cell], colors::Navy);
    }
    for (int d = 1; d <= month.daysInMonth; ++d) {
        QLabel* label = Label1[core::cellOfDay(d, month.firstWeekday)];
        label->setText(platform::decimalText(d));
        setTextColor(*label, OverlayPalette[month.days[d]]);
    }
}

// Hides the left half and puts "隠蔽" in the top left corner, the only control left there.
void Form1::hideLeftHalf() {
    for (QWidget* w : leftHalfControls()) {
        w->hide();
    }
    SSCheck[12]->moveTwips(0, 0);
}

void Form1::ShowOverlayLayout() {
    hideLeftHalf();
    setOverlayVisible(true);
    // With "停止" checked, the labels keep their previous month and title, and "年月日" stays hidden.
    if (SSCheck[3]->value()) {
        return;
    }
    setOverlayTitle();
    PaintOverlayGrid();
    placeAtRightEdge(*SSCheck[14]);
    SSCheck[14]->show();
}

void Form1::setOverlayTitle() {
    Label3->setText(QStringLiteral("%1年%2月").arg(state_.ViewYear).arg(state_.ViewMonth));
}

void Form1::placeAtRightEdge(QWidget& control) {
    control.move(width() - control.width(), control.y());
}

void Form1::hideBoxClicked() {
    if (SSCheck[12]->value()) {
        hideLeftHalf();
        setOverlayVisible(false);
        SSCheck[14]->setValue(false);
        SSCheck[14]->hide();
        return;
    }
    // "年月日" is cleared before the left half comes back, so that clearing it cannot hide the
    // year and month bars of the restored layout.
    SSCheck[14]->setValue(false);
    for (QWidget* w : leftHalfControls()) {
        // SSCommand[4] comes back only while "閲覧" is checked; every other listed control is shown.
        w->setVisible(w != SSCommand[4] || SSCheck[13]->value());
    }
    // The overlay shares the side grid's places: left showing after printing the "最大"
    // layout, it would be drawn over the grid.
    setOverlayVisible(false);
    // The box returns to the position kept in state; the top is rounded because it is stored with
    // a fraction.
    SSCheck[12]->moveTwips(state_.HideCheckLeft, qRound(state_.HideCheckTop));
}

void Form1::dateBarsBoxClicked() {
    // When checked, each bar moves to the right edge and shows. When unchecked, it hides and
    // returns to BarLeft, so the two bars always share one column.
    for (QScrollBar* bar : {VScroll1, VScroll2}) {
        if (SSCheck[14]->value()) {
            placeAtRightEdge(*bar);
            bar->show();
        } else {
            bar->hide();
            bar->move(platform::toPixels(layout::BarLeft), bar->y());
        }
    }
}

// The box follows "ﾏｽｸ" even while pictures are off.
void Form1::maskBoxClicked() {
    // pictureAction is asked as though "表示" were checked, so only "ﾏｽｸ" decides between clearing
    // and loading.
    if (pictures::pictureAction(true, SSCheck[10]->value()) == pictures::PictureAction::Empty) {
        Image1->clearPicture();
        return;
    }
    // Mode 5 loads the daily picture instead of a slot's.
    if (state_.ImageMode == 5) {
        Image1->loadPicture(state_.DailyPicturePath);
        return;
    }
    const qint16 slot = selectSlot();
    state_.CurrentSlot = slot;
    Image1->loadPicture(slot > 0 ? state_.ImagePaths[slot] : QString());
}

} // namespace mainwin
