/*
 * Shows almanac tooltips for a month view's days by filtering the widget's tooltip events. spotAt
 * maps the mouse point to a day, and dayTipText gives the text.
 */
#include "views/widgets/day_tips.h"

#include "views/core/almanac_shown.h"

#include <QHelpEvent>
#include <QToolTip>
#include <QWidget>

namespace views {

DayTips::DayTips(QWidget& widget, const core::CalendarChoices& choices, SpotAt spotAt)
    : QObject(&widget), choices_(choices), spotAt_(std::move(spotAt)) {
    widget.installEventFilter(this);
}

void DayTips::install(QWidget& widget, const core::CalendarChoices& choices, SpotAt spotAt) {
    new DayTips(widget, choices, std::move(spotAt));
}

bool DayTips::eventFilter(QObject* watched, QEvent* e) {
    // Every event not handled here returns false, so the widget's own tooltips still work.
    if (e->type() != QEvent::ToolTip || !choices_.almanacShown())
        return false;
    const auto* help = static_cast<QHelpEvent*>(e);
    const std::optional<DaySpot> spot = spotAt_(help->pos());
    if (!spot)
        return false;
    const QString text = dayTipText(choices_, spot->year, spot->month, spot->day);
    if (text.isEmpty())
        return false;
    // Given the day's rect, the tip goes as the mouse leaves the day.
    QToolTip::showText(help->globalPos(), text, static_cast<QWidget*>(watched), spot->rect);
    e->accept();
    return true;
}

} // namespace views
