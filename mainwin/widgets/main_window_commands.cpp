/*
 * Handles the main window's keys, its printing and the yearly calendar. An application-wide event
 * filter sends key presses aimed at this window to handleKey, where Alt and Control set BrowseStop
 * for browsing and Shift with an arrow moves the picture. Printing asks first, then prints either
 * the overlay layout or the client area with the check boxes, commands and scroll bars hidden.
 * printedPage grabs the window without the given controls and puts them back.
 */
#include "mainwin/widgets/main_window.h"

#include "core/veldor1.h"
#include "platform/session/window_owner.h"
#include "platform/widgets/dialogs.h"
#include "platform/widgets/printer.h"
#include "platform/widgets/services.h"
#include "platform/widgets/window_registry.h"
#include "views/widgets/yearly_calendar.h"

#include <QKeyEvent>

namespace mainwin {

bool Form1::eventFilter(QObject* watched, QEvent* e) {
    // Only key presses aimed at a widget of this window are taken; all others go on to the base
    // filter.
    if (e->type() == QEvent::KeyPress && watched->isWidgetType() &&
        static_cast<QWidget*>(watched)->window() == this) {
        return handleKey(static_cast<const QKeyEvent&>(*e));
    }
    return platform::Form::eventFilter(watched, e);
}

bool Form1::handleKey(const QKeyEvent& key) {
    // Alt stops a running browseStep at its next check; Control lets it go on. Both return false,
    // so the key still reaches its target.
    if (key.key() == Qt::Key_Alt) {
        BrowseStop = 1;
        return false;
    }
    if (key.key() == Qt::Key_Control) {
        BrowseStop = -1;
        return false;
    }
    // Only Shift, Control and Alt are weighed: Shift with Control and Up, for example, leaves two
    // bits set and is not handled.
    const Qt::KeyboardModifiers mods =
        key.modifiers() & (Qt::ShiftModifier | Qt::ControlModifier | Qt::AltModifier);
    if (mods != Qt::ShiftModifier) {
        return false;
    }
    // Shift and an arrow move the picture by 100 twips; nothing keeps it inside the window.
    QPoint step;
    switch (key.key()) {
    case Qt::Key_Up:
        step = {0, -100};
        break;
    case Qt::Key_Down:
        step = {0, 100};
        break;
    case Qt::Key_Left:
        step = {-100, 0};
        break;
    case Qt::Key_Right:
        step = {100, 0};
        break;
    default:
        return false;
    }
    const QRect at = Image1->geometryTwips();
    // moveTwips keeps the box's size, so only its place changes.
    Image1->moveTwips(at.left() + step.x(), at.top() + step.y());
    // true keeps the arrow from reaching the focused control.
    return true;
}

void Form1::printWindow() {
    const platform::Answer answer =
        services_.dialogs.message(QStringLiteral("　　印刷しますか？"), platform::Buttons::OkCancel,
                                  QStringLiteral("印刷"), platform::Icon::Question);
    if (answer != platform::Answer::Ok) {
        return;
    }
    if (SSCheck[7]->value()) {
        printOverlayLayout();
        return;
    }
    QList<QWidget*> hidden;
    // Check boxes 1..13 are hidden; box 14 stays on the page.
    for (int n = 1; n <= 13; ++n) {
        hidden.append(SSCheck[n]);
    }
    for (int n = 1; n <= 6; ++n) {
        hidden.append(SSCommand[n]);
    }
    hidden << VScroll1 << VScroll2;
    services_.printer.printPages({printedPage(hidden)}, QPageLayout::Portrait, caption());
}

void Form1::printOverlayLayout() {
    ShowOverlayLayout();
    // The page is grabbed with boxes 12 and 14 hidden, before the layout is put back.
    const QImage page = printedPage({SSCheck[12], SSCheck[14]});
    SSCheck[14]->hide();
    hideBoxClicked(); // the box's action for its present state brings the layout back
    services_.printer.printPages({page}, QPageLayout::Portrait, caption());
}

void Form1::showYearlyCalendar() {
    // The owner is set before the window is shown, as for the settings window.
    platform::setOwner(*windows_.load<views::Form12>(), *this);
    views::Form12* yearly = windows_.show<views::Form12>();
    yearly->showYear(state_.ViewYear);
    platform::bringToFront(*yearly);
}

// The client area as shown, without the given controls; they come back as they were.
QImage Form1::printedPage(const QList<QWidget*>& hidden) {
    QList<QWidget*> wasShown;
    for (QWidget* w : hidden) {
        // Only controls shown now are hidden and later restored, so ones already hidden stay
        // hidden.
        if (!w->isHidden()) {
            wasShown.append(w);
            w->hide();
        }
    }
    const QImage page = grab().toImage();
    for (QWidget* w : wasShown) {
        w->show();
    }
    return page;
}

} // namespace mainwin
