#include "mainwin/widgets/main_window.h"

#include "almanac/module_days.h"
#include "core/almanac_choice.h"
#include "core/holiday_choice.h"
#include "core/veldor1.h"
#include "platform/core/data_paths.h"
#include "platform/core/file_writer.h"
#include "platform/widgets/dialogs.h"
#include "platform/widgets/services.h"

#include <QContextMenuEvent>
#include <QFileInfo>
#include <QMenu>

#include <algorithm>

namespace mainwin {

QMenu* Form1::holidayMenu() {
    if (!mnuHoliday)
        buildHolidayMenu();
    return mnuHoliday;
}

void Form1::buildHolidayMenu() {
    mnuHoliday = new QMenu(this);
    mnuHoliday->setObjectName(QStringLiteral("mnuHoliday"));
    mnuCurrentLaw =
        addMenuCheck(QStringLiteral("mnuCurrentLaw"), QStringLiteral("祝日は現行の法律で表示"));
    connect(mnuCurrentLaw, &QAction::triggered, this, &Form1::currentLawClicked);
    mnuAlmanac = addMenuCheck(QStringLiteral("mnuAlmanac"), QStringLiteral("暦注を表示"));
    connect(mnuAlmanac, &QAction::triggered, this, &Form1::almanacClicked);
    mnuLoginMemo =
        addMenuCheck(QStringLiteral("mnuLoginMemo"), QStringLiteral("ログイン時にメモを表示"));
    connect(mnuLoginMemo, &QAction::triggered, this, &Form1::loginMemoClicked);
}

QAction* Form1::addMenuCheck(const QString& name, const QString& text) {
    QAction* item = mnuHoliday->addAction(text);
    item->setObjectName(name);
    item->setCheckable(true);
    return item;
}

// Each item shows what is in force as the menu opens: the login entry may have been changed
// outside the program since.
void Form1::updateMenuChecks() {
    mnuCurrentLaw->setChecked(state_.Choices.holidays() == core::HolidayRules::CurrentLaw);
    mnuAlmanac->setChecked(state_.Choices.almanacShown());
    const AutostartState login = autostartState(LoginEntry.entry);
    mnuLoginMemo->setChecked(login == AutostartState::Ours);
    // The user's own entry is theirs to change; without the launcher nothing could start.
    mnuLoginMemo->setEnabled(
        login == AutostartState::Ours ||
        (login == AutostartState::Absent && QFileInfo(LoginEntry.launcher).isExecutable()));
}

// The menu belongs to the window's background, the date panel and the side grid; the picture,
// the commands and the check boxes keep their own right-click.
bool Form1::opensHolidayMenu(const QWidget* clicked) const {
    if (!clicked)
        return true;
    for (const QWidget* w = clicked; w && w != this; w = w->parentWidget()) {
        if (w == SSFrame1)
            return true;
    }
    const auto isIn = [clicked](const auto& panels) {
        return std::find(panels.begin() + 1, panels.end(), clicked) != panels.end();
    };
    return isIn(SSPanel1) || isIn(WeekdayPanel);
}

void Form1::contextMenuEvent(QContextMenuEvent* e) {
    if (!opensHolidayMenu(childAt(e->pos()))) {
        e->ignore();
        return;
    }
    holidayMenu();
    updateMenuChecks();
    mnuHoliday->popup(e->globalPos());
}

// A choice is kept even when it cannot be saved: the user is told, and sees it in force.
void Form1::currentLawClicked(bool checked) {
    const core::HolidayRules rules =
        checked ? core::HolidayRules::CurrentLaw : core::HolidayRules::Rules2000;
    const platform::WriteResult result =
        core::writeHolidayRules(platform::currentDirFile(core::ProgramSettingsFileName), rules);
    if (!result.ok)
        platform::showError(services_.dialogs, result.error);
    state_.Choices.setHolidays(rules);
}

// Without the almanac's module there is nothing to show: the user is told why, and the choice
// stays as it was.
void Form1::almanacClicked(bool checked) {
    if (checked && !almanac::moduleFailure().isEmpty()) {
        platform::showError(services_.dialogs, almanac::moduleFailure());
        mnuAlmanac->setChecked(false);
        return;
    }
    const platform::WriteResult result =
        core::writeAlmanacShown(platform::currentDirFile(core::ProgramSettingsFileName), checked);
    if (!result.ok)
        platform::showError(services_.dialogs, result.error);
    state_.Choices.setAlmanacShown(checked);
}

void Form1::loginMemoClicked(bool checked) {
    const platform::WriteResult result =
        checked ? enableAutostart(LoginEntry) : disableAutostart(LoginEntry);
    if (!result.ok)
        platform::showError(services_.dialogs, result.error);
    updateMenuChecks();
}

// The side grid and the overlay follow the choices; every other view listens for itself.
void Form1::choicesChanged() {
    PaintSideGrid();
    PaintOverlayGrid();
}

} // namespace mainwin
