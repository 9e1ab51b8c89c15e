#include "views/widgets/mini_calendar.h"

#include "core/veldor1.h"
#include "platform/core/numbers.h"
#include "platform/core/twips.h"
#include "platform/widgets/dialogs.h"
#include "platform/widgets/font_choice_qt.h"
#include "platform/widgets/fonts.h"
#include "platform/widgets/named.h"
#include "platform/widgets/picture_view.h"
#include "platform/widgets/screen.h"
#include "platform/widgets/services.h"
#include "platform/widgets/spin_button.h"
#include "platform/widgets/window_frame.h"
#include "platform/widgets/window_registry.h"
#include "views/widgets/mini_month_layer.h"

#include <QMenu>

#include <cmath>

namespace views {

using namespace platform;

Form11::Form11(core::Veldor1& state, Services& services, WindowRegistry& windows)
    : state_(state), services_(services), windows_(windows) {
    buildControls();
    buildMenu();
    connectControls();
    connect(&state_.Choices, &core::CalendarChoices::changed, this, &Form11::choicesChanged);
    DayTips::install(*this, state_.Choices, [this](QPoint at) { return daySpotAt(at); });
}

void Form11::buildControls() {
    setObjectName(QStringLiteral("Form11"));
    setCaption(QStringLiteral("ミニカレンダー"));
    // Always on top from the start: changing the flag later would hide and map it again.
    setWindowFrame(*this, Sizing::ByUser,
                   Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint |
                       Qt::WindowCloseButtonHint,
                   Qt::WindowStaysOnTopHint);
    setFont(vbFont(faces::Gothic, 7.8, true));
    setBackColor(colors::Grey);
    setForeColor(colors::Black);
    setClientSizeTwips(3048, 2184);
    moveTwips(7128, 516);

    Image1 = named(new PictureView(this), QStringLiteral("Image1"));
    Image1->setGeometry(pixelRect(0, 0, 3012, 2052));
    // The picture is decoded at the window's width and painted at whatever height it is given.
    Image1->setDecodeAt(DecodeAt::Width);
    Image1->setScaling(Scaling::Bilinear);
    MonthLayer = named(new MiniMonthLayer(state_.WeekdayNames, this), QStringLiteral("MonthLayer"));
    MonthLayer->setGeometry(rect());
    SpinButton1 = named(new SpinButton(Qt::Vertical, this), QStringLiteral("SpinButton1"));
    SpinButton1->place(120, 1680, 220, 340);
    SpinButton2 = named(new SpinButton(Qt::Vertical, this), QStringLiteral("SpinButton2"));
    SpinButton2->place(2640, 1680, 220, 340);
}

void Form11::buildMenu() {
    mnuMin = named(new QMenu(QStringLiteral("設定"), this), QStringLiteral("mnuMin"));
    mnuMinClose =
        named(mnuMin->addAction(QStringLiteral("本体を閉じる")), QStringLiteral("mnuMinClose"));
    mnuMinOpen =
        named(mnuMin->addAction(QStringLiteral("本体を開く")), QStringLiteral("mnuMinOpen"));
    mnuMinFont =
        named(mnuMin->addAction(QStringLiteral("フォントの設定")), QStringLiteral("mnuMinFont"));
    mnuMinEnd = named(mnuMin->addAction(QStringLiteral("終了")), QStringLiteral("mnuMinEnd"));
}

void Form11::connectControls() {
    // The lower arrow goes forward in time.
    connect(SpinButton1, &SpinButton::SpinDown, this, [this] { stepYear(1); });
    connect(SpinButton1, &SpinButton::SpinUp, this, [this] { stepYear(-1); });
    connect(SpinButton2, &SpinButton::SpinDown, this, [this] { stepMonth(1); });
    connect(SpinButton2, &SpinButton::SpinUp, this, [this] { stepMonth(-1); });
    connect(Image1, &PictureView::MouseDown, this, &Form11::pictureMouseDown);
    connect(Image1, &PictureView::DblClick, this, &Form11::ReDisplay);
    // Every window of the program but this one goes; the program runs on with it alone.
    connect(mnuMinClose, &QAction::triggered, this, [this] { windows_.unloadAllBut<Form11>(); });
    connect(mnuMinOpen, &QAction::triggered, this, &Form11::OpenMainWindow);
    connect(mnuMinFont, &QAction::triggered, this, &Form11::chooseFont);
    connect(mnuMinEnd, &QAction::triggered, this, &Form11::EndProgram);
    connect(this, &Form::Unloaded, this, [this] {
        unloaded_ = true;
        state_.MiniWindowState = -1;
    });
}

void Form11::ReDisplay() {
    showsSideGrid_ = false;
    const MiniCells cells =
        miniMonthCells(shownYear(), shownMonth(), state_.MiniDayColour, state_.Choices.holidays());
    growToShowWeeks(miniWeeks(cells));
    MonthLayer->setGeometry(rect());
    MonthLayer->draw({header(), 7, state_.MiniDayColour, cells});
    keepOnTop();
    SpinButton1->setGeometry(
        QRect(QPoint(0, height() - SpinButton1->height()), SpinButton1->size()));
    SpinButton2->setGeometry(
        QRect(QPoint(width() - SpinButton2->width(), height() - SpinButton2->height()),
              SpinButton2->size()));
}

// A window without a picture keeps its height, which may be too little for the last week
// row of a month: it grows then.
void Form11::growToShowWeeks(int weeks) {
    const MiniGeometry at = miniGeometry(width(), 7);
    const int needed =
        int(std::ceil(at.y0 + at.pitch * weeks + MonthLayer->fontMetrics().height()));
    if (height() < needed)
        resize(width(), needed);
}

QString Form11::header() const {
    return state_.MiniYearText + QStringLiteral("  ") + state_.MiniMonthText;
}

qint16 Form11::shownYear() const {
    return int16AtStartOrZero(state_.MiniYearText);
}

qint16 Form11::shownMonth() const {
    return int16AtStartOrZero(state_.MiniMonthText);
}

// The day drawn at a point of the window; the spin buttons hold none.
std::optional<DaySpot> Form11::daySpotAt(QPoint at) const {
    const std::optional<MiniDrawing>& drawing = MonthLayer->drawing();
    if (!drawing || SpinButton1->geometry().contains(at) || SpinButton2->geometry().contains(at))
        return std::nullopt;
    const MiniGeometry geometry = miniGeometry(MonthLayer->width(), drawing->originDivisor);
    const QPoint onLayer = at - MonthLayer->pos();
    const int cell = geometry.cellAt(onLayer);
    const int day = cell ? int16AtStartOrZero(drawing->cells[size_t(cell)].text) : 0;
    if (day == 0)
        return std::nullopt;
    return DaySpot{shownYear(), shownMonth(), day,
                   geometry.cellRect(cell).toAlignedRect().translated(MonthLayer->pos())};
}

void Form11::resizeEvent(QResizeEvent* e) {
    Form::resizeEvent(e);
    ReDisplay();
}

void Form11::stepYear(int step) {
    state_.MiniYearText = steppedMiniYear(state_.MiniYearText, step);
    ReDisplay();
}

void Form11::stepMonth(int step) {
    state_.MiniMonthText = steppedMiniMonth(state_.MiniMonthText, step);
    ReDisplay();
}

void Form11::pictureMouseDown(Qt::MouseButton button, QPoint globalPos) {
    if (button == Qt::RightButton)
        mnuMin->popup(globalPos);
}

// The chosen face, size, bold and italic become the window's font; the colour writes the
// weekdays and ordinary days until the next "ミニ".
void Form11::chooseFont() {
    const std::optional<FontChoice> chosen =
        services_.dialogs.chooseFont(fontChoiceOf(font(), state_.MiniDayColour));
    if (!chosen)
        return;
    FontChoice kept = *chosen;
    kept.strikethrough = font().strikeOut();
    kept.underline = font().underline();
    setFont(applyFontChoice(kept, font()));
    setForeColor(chosen->color);
    state_.MiniDayColour = chosen->color;
    ReDisplay();
}

void Form11::setForeColor(VbColor colour) {
    QPalette p = palette();
    p.setColor(QPalette::WindowText, toQColor(colour));
    setPalette(p);
}

// As on every drawing of the calendar, the window goes on top of every other.
void Form11::keepOnTop() {
    services_.screen.setOnTop(*this, true);
    raise();
}

} // namespace views
