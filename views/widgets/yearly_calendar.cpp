/*
 * Shows one year's calendar page in a resizable window and prints it. The scroll bar, showYear and
 * Load all set SkeletonYear, which leads to SkeletonDisplay rebuilding drawing_ from the year and
 * the holiday rules. paintClient stretches drawing_ from twips over the client area, and daySpotAt
 * maps mouse points back through the same stretch to give the day tips their day. The printer list
 * is looked up again at load and each time the window becomes active.
 */
#include "views/widgets/yearly_calendar.h"

#include "core/veldor1.h"
#include "platform/widgets/dialogs.h"
#include "platform/widgets/draw_texts.h"
#include "platform/widgets/fonts.h"
#include "platform/widgets/named.h"
#include "platform/widgets/printer.h"
#include "platform/widgets/services.h"
#include "platform/widgets/window_frame.h"
#include "platform/widgets/window_registry.h"
#include "views/widgets/yearly_page_qt.h"

#include <QEvent>
#include <QPainter>

namespace views {

using namespace platform;

namespace {

// The years the date arithmetic covers; the window never shows one outside them.
constexpr int FirstYear = 100;
// HScroll1 takes this range, so stepping it cannot leave these years.
constexpr int LastYear = 9999;

} // namespace

Form12::Form12(core::Veldor1& state, Services& services, WindowRegistry& windows)
    : state_(state), services_(services), windows_(windows) {
    buildControls();
    connect(HScroll1, &QScrollBar::valueChanged, this, &Form12::yearChanged);
    connect(SSCommand3, &SSCommand::Click, this, &Form12::printClicked);
    connect(SSCommand2, &SSCommand::Click, this, [this] { windows_.unload<Form12>(); });
    connect(&state_.Choices, &core::CalendarChoices::changed, this, &Form12::SkeletonDisplay);
    // The day tips ask daySpotAt for the day under the mouse; an empty result means no day is
    // there.
    DayTips::install(*this, state_.Choices, [this](QPoint at) { return daySpotAt(at); });
}

void Form12::buildControls() {
    setObjectName(QStringLiteral("Form12"));
    setCaption(QStringLiteral("年間カレンダー"));
    setWindowFrame(*this, Sizing::ByUser,
                   Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint |
                       Qt::WindowCloseButtonHint);
    setFont(vbFont(faces::PGothic, 9));
    setBackColor(colors::White);
    setClientSizeTwips(8868, 6636);
    moveTwips(96, 384);

    HScroll1 = named(new QScrollBar(Qt::Horizontal, this), QStringLiteral("HScroll1"));
    HScroll1->setRange(FirstYear, LastYear);
    HScroll1->setSingleStep(1);
    // A page step of 1 makes a click on the track move one year, just as the arrows do.
    HScroll1->setPageStep(1);
    HScroll1->setGeometry(pixelRect(720, 6240, 500, 252));

    SSCommand3 = named(new SSCommand(QStringLiteral("印刷"), this), QStringLiteral("SSCommand3"));
    SSCommand3->setFont(vbFont(faces::PGothic, 9));
    SSCommand3->place(7200, 6240, 600, 300);
    SSCommand2 = named(new SSCommand(QStringLiteral("中止"), this), QStringLiteral("SSCommand2"));
    SSCommand2->setFont(vbFont(faces::PGothic, 9));
    SSCommand2->place(8040, 6240, 600, 300);
}

void Form12::Load() {
    services_.printer.lookForPrinters();
    SkeletonYear = state_.ViewYear;
    // The drawing comes through yearChanged, which the scroll bar calls when this call changes its
    // value.
    HScroll1->setValue(state_.ViewYear);
}

void Form12::yearChanged(int value) {
    SkeletonYear = qint16(value);
    SkeletonDisplay();
}

void Form12::showYear(qint16 year) {
    SkeletonYear = year;
    HScroll1->setValue(year);
    // Drawn here as well, because setValue emits nothing when the scroll bar already shows the
    // year.
    SkeletonDisplay();
}

void Form12::SkeletonDisplay() {
    drawing_ =
        yearlyTexts(SkeletonYear, YearlyStyle::Screen, state_.Choices.holidays(), screenInkWidth);
    update();
}

// A user back from adding a printer elsewhere finds it at the next print.
void Form12::changeEvent(QEvent* e) {
    Form::changeEvent(e);
    if (e->type() == QEvent::ActivationChange && isActiveWindow())
        services_.printer.lookForPrinters();
}

// The drawing stays put in twips whatever the window's size.
void Form12::paintClient(QPainter& painter) {
    painter.setRenderHint(QPainter::TextAntialiasing);
    // Given the client size in twips and the client rectangle in pixels, drawTexts stretches one
    // onto the other.
    drawTexts(painter, drawing_, QSizeF(clientWidthTwips(), clientHeightTwips()), clientRect());
}

// The day drawn at a point of the window, mapped as paintClient stretches the page.
std::optional<DaySpot> Form12::daySpotAt(QPoint at) const {
    if (drawing_.isEmpty())
        return std::nullopt;
    const QRectF area = clientRect();
    // Twips per pixel on each axis: a client 8868 twips wide shown over 591 pixels gives about 15.
    const double twipsX = clientWidthTwips() / area.width();
    const double twipsY = clientHeightTwips() / area.height();
    // at is in window coordinates; taking away clientOrigin puts it on the client area, where the
    // twips are counted from.
    const QPointF onClient = at - clientOrigin();
    const std::optional<YearlyDay> day =
        yearlyDayAt(SkeletonYear, QPointF(onClient.x() * twipsX, onClient.y() * twipsY));
    if (!day)
        return std::nullopt;
    // The day's square goes back from twips to client pixels by the same factors.
    const QRectF square(day->square.x() / twipsX, day->square.y() / twipsY,
                        day->square.width() / twipsX, day->square.height() / twipsY);
    // It is moved back into window coordinates, the frame in which at was given.
    return DaySpot{SkeletonYear, day->month, day->day,
                   square.toAlignedRect().translated(clientOrigin())};
}

void Form12::printClicked() {
    const Answer answer =
        services_.dialogs.message(QStringLiteral("　　印刷しますか？"), Buttons::OkCancel,
                                  QStringLiteral("印刷"), Icon::Question);
    if (answer != Answer::Ok)
        return;
    // The client size at print time, so the printed page stretches what the window shows.
    PrintScaleWidth = clientWidthTwips();
    PrintScaleHeight = clientHeightTwips();
    services_.printer.printTextPage(
        yearlyPrintPage(SkeletonYear, state_.Choices.holidays(), PrintScaleWidth, PrintScaleHeight),
        caption());
}

} // namespace views
