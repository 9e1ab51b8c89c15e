/*
 * Builds the designer window and wires its buttons, check boxes, spin button and keys to the page
 * model, redrawing the preview after each change that moves or alters texts or the picture. Load
 * sets up the printer as A4 portrait, resets the style's fonts from the common dialog and loads
 * the colour and size dialog with its starting colours. If the printer setup fails, Load stops
 * after an error message. Closing sets printStopped_ and unloads the dialog and the canvas window.
 * Changes to the calendar choices recolour holidays and refresh the almanac box.
 */
#include "designer/widgets/designer_window.h"

#include "core/veldor1.h"
#include "designer/core/page_picture.h"
#include "designer/core/style_fonts.h"
#include "designer/widgets/colour_size_dialog.h"
#include "designer/widgets/save_canvas_window.h"
#include "designer/widgets/text_measure.h"
#include "platform/widgets/control_table.h"
#include "platform/widgets/fonts.h"
#include "platform/widgets/named.h"
#include "platform/widgets/printer.h"
#include "platform/widgets/services.h"
#include "platform/widgets/window_frame.h"
#include "platform/widgets/window_registry.h"

#include <QKeyEvent>
#include <QPagedPaintDevice>

namespace designer {

using namespace platform;

namespace {

// The colour and size dialog's options as the designer opens; its "設定" gives them the
// page's colours.
constexpr PageColours StartingColours{colors::Black, colors::Black, colors::Red, colors::Blue,
                                      colors::Black};

} // namespace

// printer_ is null when the machine cannot print, and setUpPrinter then reports the failure.
Form8::Form8(core::Veldor1& state, Services& services, WindowRegistry& windows)
    : CommonDialog1(services.dialogs), state_(state), services_(services), windows_(windows),
      page_(designPage()), printer_(services.printer.newPrinter()) {
    buildControls();
    connectControls();
    // Its dialog and its canvas go with the designer, however the designer is closed, and so
    // does a print job under way.
    connect(this, &Form::Unloaded, this, [this] {
        printStopped_ = true;
        windows_.unload<Form9>();
        windows_.unload<Form10>();
    });
    // Both slots run on each change in connection order, so holidays are recoloured before the
    // almanac box is updated.
    connect(&state_.Choices, &core::CalendarChoices::changed, this, &Form8::RecolourHolidays);
    connect(&state_.Choices, &core::CalendarChoices::changed, this, &Form8::showAlmanacChoice);
}

void Form8::buildControls() {
    setObjectName(QStringLiteral("Form8"));
    setCaption(QStringLiteral("カレンダー作成"));
    setWindowFrame(*this, Sizing::Fixed,
                   Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint |
                       Qt::WindowCloseButtonHint);
    setFont(vbFont(faces::PGothic, 9));
    setBackColor(colors::Grey);
    setClientSizeTwips(4980, 6108);
    moveTwips(4416, 960);
    Frame1 = named(new PagePreview(this), QStringLiteral("Frame1"));
    // The preview frame is placed from twips at FrameWidth by FrameHeight, the same units the page
    // positions use.
    Frame1->setGeometry(pixelRect(180, 240, FrameWidth, FrameHeight));
    buildButtons();
    buildOptions();
    // The preview is drawn once while building, so the page shows before any button is pressed.
    showPreview();
}

void Form8::buildButtons() {
    buildControlTable<SSCommand>(this,
                                 {{&SSCommand1, u"SSCommand1", u"表示", 4150, 220, 600, 300},
                                  {&SSCommand2, u"SSCommand2", u"印刷", 4150, 680, 600, 300},
                                  {&SSCommand5, u"SSCommand5", u"停止", 4150, 1140, 600, 300},
                                  {&SSCommand6, u"SSCommand6", u"ﾌﾟﾘﾝﾀ", 4152, 3800, 600, 300},
                                  {&SSCommand7, u"SSCommand7", u"ﾌｫﾝﾄ", 4152, 4260, 600, 300},
                                  {&SSCommand4, u"SSCommand4", u"設定", 4152, 4720, 600, 300},
                                  {&SSCommand8, u"SSCommand8", u"保存", 4152, 5160, 600, 300},
                                  {&SSCommand3, u"SSCommand3", u"中止", 4152, 5640, 600, 300}});
    SpinButton1 = named(new SpinButton(Qt::Horizontal, this), QStringLiteral("SpinButton1"));
    SpinButton1->place(4200, 1640, 492, 252);
}

// The boxes start as designed, before their handlers are connected.
void Form8::buildOptions() {
    buildControlTable<SSCheck>(this, {{&SSCheck1, u"SSCheck1", u"透明", 4200, 2000, 612, 252},
                                      {&SSCheck2, u"SSCheck2", u"ｻﾝﾌﾟﾙ", 4200, 2360, 732, 252},
                                      {&SSCheck3, u"SSCheck3", u"英語", 4200, 2720, 612, 252},
                                      {&SSCheck4, u"SSCheck4", u"上段", 4200, 3080, 612, 252},
                                      {&SSCheck5, u"SSCheck5", u"画像", 4200, 3440, 612, 252},
                                      {&SSCheck6, u"SSCheck6", u"A4", 3240, 5680, 492, 252},
                                      {&SSCheck7, u"SSCheck7", u"暦注", 2520, 5680, 612, 252}});
    SSCheck2->setValue(true);
    SSCheck5->setValue(true);
    SSCheck7->hide();
}

void Form8::connectControls() {
    connect(SSCommand1, &SSCommand::Click, this, &Form8::showClicked);
    connect(SSCommand2, &SSCommand::Click, this, &Form8::printClicked);
    // Stop counts only during a print job: pressed at any other time, it sets printStopped_ to
    // false.
    connect(SSCommand5, &SSCommand::Click, this, [this] { printStopped_ = printing_; });
    connect(SSCommand8, &SSCommand::Click, this, &Form8::saveClicked);
    connect(SSCommand3, &SSCommand::Click, this, [this] { windows_.unload<Form8>(); });
    connect(SSCommand4, &SSCommand::Click, this, &Form8::settingsClicked);
    connect(SSCommand6, &SSCommand::Click, this, &Form8::printerClicked);
    connect(SSCommand7, &SSCommand::Click, this, &Form8::fontClicked);
    connect(SpinButton1, &SpinButton::SpinUp, this, [this] {
        spinPicture(page_.picture, +1);
        showPreview();
    });
    connect(SpinButton1, &SpinButton::SpinDown, this, [this] {
        spinPicture(page_.picture, -1);
        showPreview();
    });
    connect(SSCheck1, &SSCheck::Click, this, [this] {
        page_.transparent = SSCheck1->value();
        showPreview();
    });
    connect(SSCheck2, &SSCheck::Click, this, [this] {
        page_.sampleVisible = SSCheck2->value();
        showPreview();
    });
    connect(SSCheck3, &SSCheck::Click, this, [this] {
        setEnglishHeaders(page_, SSCheck3->value());
        showPreview();
    });
    connect(SSCheck4, &SSCheck::Click, this, &Form8::PlaceGrid);
    connect(SSCheck5, &SSCheck::Click, this,
            [this] { state_.Style.DesignerPictureOn = SSCheck5->value() ? 1 : -1; });
    // The A4 flag is kept as 1 or -1 without a redraw; saveCanvas reads it.
    connect(SSCheck6, &SSCheck::Click, this, [this] { page_.A4Page = SSCheck6->value() ? 1 : -1; });
    connect(SSCheck7, &SSCheck::Click, this, &Form8::showAlmanacChoice);
    // Only the user's own change is kept: the opening sets the box from what was kept.
    connect(SSCheck7, &SSCheck::clicked, this, &Form8::almanacClicked);
    // The window sees keys before its controls.
    for (QWidget* child : findChildren<QWidget*>())
        child->installEventFilter(this);
}

void Form8::Load() {
    takeAlmanacChoice();
    services_.printer.lookForPrinters();
    // Without a working printer, the style is not reset and the colour and size dialog is not
    // loaded.
    if (!setUpPrinter()) {
        showError(services_.dialogs, QStringLiteral("　　プリンタの設定がおかしい"), Icon::None);
        return;
    }
    // The style starts from the common dialog's current font, with the titles following the font
    // command.
    resetPageStyle(state_.Style, CommonDialog1.Font);
    Form9* colours = windows_.load<Form9>();
    colours->setColours(StartingColours);
}

// A4 portrait; without a printer Qt lays out for a PDF file, which takes A4 as well.
bool Form8::setUpPrinter() {
    // This fails on a null printer or when the page size or the orientation is refused; the
    // orientation is tried only after the size succeeds.
    return printer_ && printer_->device().setPageSize(QPageSize(QPageSize::A4)) &&
           printer_->device().setPageOrientation(QPageLayout::Portrait);
}

void Form8::showPreview() {
    // Autosized texts are measured again before each redraw, so their boxes match their current
    // captions and fonts.
    fitAutoSize(page_, measureLabel);
    Frame1->showPage(page_);
}

bool Form8::eventFilter(QObject* watched, QEvent* event) {
    // A key that moves the picture is swallowed here, so the focused control never sees it.
    if (event->type() == QEvent::KeyPress && pictureKeyPressed(static_cast<QKeyEvent&>(*event)))
        return true;
    return Form::eventFilter(watched, event);
}

void Form8::keyPressEvent(QKeyEvent* e) {
    // Keys that reach the window itself move the picture the same way.
    if (!pictureKeyPressed(*e))
        Form::keyPressEvent(e);
}

bool Form8::pictureKeyPressed(const QKeyEvent& e) {
    // movePicture decides which keys and modifiers move the picture; false leaves the key to the
    // normal handlers.
    if (!movePicture(page_.picture, e.key(), e.modifiers()))
        return false;
    showPreview();
    return true;
}

} // namespace designer
