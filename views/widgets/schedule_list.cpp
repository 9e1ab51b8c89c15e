/*
 * Builds the month's schedule window, sized and placed in twips, around one read-only list. The
 * list is filled from the month's diary when the form loads, and emptied and refilled each time
 * the calendar choices signal a change. Load and Refill both go through EasySchedule, which only
 * appends, so Refill has to clear the list first.
 */
#include "views/widgets/schedule_list.h"

#include "core/diary_file.h"
#include "core/veldor1.h"
#include "platform/core/twips.h"
#include "platform/widgets/fonts.h"
#include "platform/widgets/vbcolor_qt.h"
#include "platform/widgets/window_frame.h"
#include "views/core/schedule_lines.h"

namespace views {

using namespace platform;

namespace {

constexpr VbColor ListBack{0xC0FFFF};

} // namespace

Form7::Form7(core::Veldor1& state) : state_(state) {
    setObjectName(QStringLiteral("Form7"));
    setCaption(QStringLiteral("月間予定表"));
    setWindowFrame(*this, Sizing::Fixed, Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint);
    setFont(vbFont(faces::Mincho, 10.2));
    setClientSizeTwips(4092, 2988);
    moveTwips(1332, 4248);

    List1 = new QListWidget(this);
    List1->setObjectName(QStringLiteral("List1"));
    List1->setFont(vbFont(faces::Mincho, 9));
    QPalette palette = List1->palette();
    palette.setColor(QPalette::Base, toQColor(ListBack));
    List1->setPalette(palette);
    List1->setGeometry(pixelRect(120, 120, 3852, 2748));
    // With this form as the context object, Qt drops the connection when the form is destroyed, so
    // a later change never reaches a deleted list.
    connect(&state_.Choices, &core::CalendarChoices::changed, this, &Form7::Refill);
}

void Form7::Load() {
    EasySchedule();
}

void Form7::Refill() {
    List1->clear();
    EasySchedule();
}

void Form7::EasySchedule() {
    // The diary is loaded into state_ before the lines are built from state_, so the lines show
    // the month just read.
    core::LoadMonthDiary(state_);
    List1->addItems(scheduleLines(state_));
    // At start-up the month may not be set yet and the list stays empty.
    if (List1->count() > 0)
        List1->setCurrentRow(0);
}

} // namespace views
