#include "views/widgets/diary_window.h"

#include "core/calendar.h"
#include "core/diary_day_save.h"
#include "core/holidays.h"
#include "core/veldor1.h"
#include "platform/core/clock.h"
#include "platform/core/twips.h"
#include "platform/widgets/dialogs.h"
#include "platform/widgets/fonts.h"
#include "platform/widgets/named.h"
#include "platform/widgets/services.h"
#include "platform/widgets/window_frame.h"
#include "platform/widgets/window_registry.h"
#include "views/core/almanac_shown.h"
#include "views/core/diary_text.h"

namespace views {

using namespace platform;

namespace {

constexpr VbColor HolidayBack{0xC0FFFF};
constexpr VbColor TextBack{0xFFFFC0};

void setBaseColor(QWidget& box, VbColor back) {
    QPalette palette = box.palette();
    palette.setColor(QPalette::Base, toQColor(back));
    box.setPalette(palette);
}

} // namespace

Form3::Form3(core::Veldor1& state, Services& services, WindowRegistry& windows)
    : state_(state), services_(services), windows_(windows) {
    buildControls();
    connect(SSCommand1, &SSCommand::Click, this, &Form3::saveClicked);
    connect(SSCommand2, &SSCommand::Click, this, [this] { windows_.unload<Form3>(); });
    // Unloaded is raised once however the window goes: its buttons, its close box or the
    // main window unloading it.
    connect(this, &Form::Unloaded, this, [this] { state_.DiaryWindowState = -1; });
    connect(&state_.Choices, &core::CalendarChoices::changed, this, [this] {
        showHolidayName();
        showCaption();
    });
}

void Form3::buildControls() {
    setObjectName(QStringLiteral("Form3"));
    setCaption(QStringLiteral("日記"));
    setWindowFrame(*this, Sizing::Fixed, Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint);
    setFont(vbFont(faces::PGothic, 9));
    setBackColor(colors::Grey);
    setClientSizeTwips(5556, 3204);
    moveTwips(3936, 3876);

    SSFrame1 = named(new SSFrame(QString(), this), QStringLiteral("SSFrame1"));
    SSFrame1->place(240, 120, 2532, 636);
    SSPanel1 = named(new SSPanel(QString(), SSFrame1), QStringLiteral("SSPanel1"));
    SSPanel1->setFont(vbFont(faces::Mincho, 9));
    SSPanel1->place(120, 216, 2292, 276);

    Text2 = named(new QLineEdit(this), QStringLiteral("Text2"));
    Text2->setReadOnly(true);
    setBaseColor(*Text2, HolidayBack);
    Text2->setGeometry(pixelRect(3100, 360, 1212, 264));

    Text1 = named(new QPlainTextEdit(this), QStringLiteral("Text1"));
    Text1->setLineWrapMode(QPlainTextEdit::NoWrap);
    Text1->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    Text1->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    setBaseColor(*Text1, TextBack);
    Text1->setGeometry(pixelRect(240, 1300, 5052, 1692));

    SSCommand1 = named(new SSCommand(QStringLiteral("登録"), this), QStringLiteral("SSCommand1"));
    SSCommand1->setFont(vbFont(faces::Mincho, 9));
    SSCommand1->place(4560, 240, 600, 300);
    SSCommand2 = named(new SSCommand(QStringLiteral("中止"), this), QStringLiteral("SSCommand2"));
    SSCommand2->setFont(vbFont(faces::PGothic, 9));
    SSCommand2->place(4560, 720, 600, 300);
}

void Form3::Load() {
    OpenDiary();
}

void Form3::OpenDiary() {
    day_ = core::dayOfCell(state_.SelectedCell, state_.FirstWeekday);
    const QString& weekday = state_.WeekdayNames[size_t(core::weekdayOfCell(state_.SelectedCell))];
    SSPanel1->setCaption(QStringLiteral("%1年%2月%3日(%4)")
                             .arg(state_.ViewYear)
                             .arg(state_.ViewMonth)
                             .arg(day_)
                             .arg(weekday));
    // A frozen side grid can hand over a day outside the month: shown, but never saved.
    const bool inMonth = day_ >= 1 && day_ <= state_.DaysInMonth;
    showCaption();
    SSCommand1->setEnabled(inMonth);
    Text1->setPlainText(inMonth ? textForEditor(state_.DiaryTexts[size_t(day_)]) : QString());
    showHolidayName();
    // What the user types at once goes into the diary, not the read-only holiday name.
    Text1->setFocus();
}

// The almanac goes in the caption, out of the way of the text and never into the file.
void Form3::showCaption() {
    setCaption(diaryCaption(state_.Choices, state_.ViewYear, state_.ViewMonth, day_));
}

void Form3::showHolidayName() {
    const bool inMonth = day_ >= 1 && day_ <= state_.DaysInMonth;
    const QString name = inMonth ? core::holidayNameDiary(state_.Choices.holidays(),
                                                          state_.ViewYear, state_.ViewMonth, day_)
                                 : QString();
    Text2->setText(name);
    // A long name shows its start; the whole of it is the tooltip.
    Text2->setCursorPosition(0);
    Text2->setToolTip(name);
}

// The day goes into the month file as it is now, so days saved since it was read stay; a failed
// save changes nothing and keeps the text on screen.
void Form3::saveClicked() {
    const QString text = textFromEditor(Text1->toPlainText());
    const WriteResult result =
        core::SaveDiaryDay(state_, day_, text, services_.dialogs, services_.clock.now());
    // Writing closes every open file of the program, whether or not it succeeded.
    ++state_.FilesClosedCount;
    if (!result.ok) {
        showError(services_.dialogs, result.error);
        return;
    }
    emit DiarySaved();
    windows_.unload<Form3>();
}

} // namespace views
