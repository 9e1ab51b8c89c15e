#include "designer/widgets/designer_window.h"

#include "core/picture_slots.h"
#include "core/veldor1.h"
#include "designer/core/month_layout.h"
#include "designer/core/page_picture.h"
#include "designer/core/preview_fonts.h"
#include "designer/core/style_fonts.h"
#include "designer/widgets/colour_size_dialog.h"
#include "designer/widgets/text_measure.h"
#include "platform/core/twips.h"
#include "platform/widgets/dialogs.h"
#include "platform/widgets/services.h"
#include "platform/widgets/window_registry.h"
#include "views/widgets/settings_dialog.h"

#include <QDir>
#include <QPagedPaintDevice>

namespace designer {

namespace {

// The printer's sheet in twips.
QSizeF paperTwips(platform::PrinterSetup& printer) {
    return printer.device().pageLayout().fullRect(QPageLayout::Millimeter).size() *
           platform::TwipsPerMillimetre;
}

} // namespace

void Form8::LayoutMonth(qint16 month) {
    designer::LayoutMonth(page_, state_.Style, state_.ViewYear, month, state_.Choices.holidays());
    showPreview();
}

void Form8::RecolourHolidays() {
    if (page_.month.caption.isEmpty())
        return; // nothing laid out yet
    designer::LayoutMonth(page_, state_.Style, page_.year.caption.toShort(),
                          page_.month.caption.toShort(), state_.Choices.holidays());
    CollectHolidayCells();
    showPreview();
}

void Form8::ScalePreviewFonts() {
    designer::ScalePreviewFonts(page_, state_.Style, measureLabel);
    showPreview();
}

void Form8::PlaceGrid() {
    designer::PlaceGrid(page_, SSCheck4->value());
    showPreview();
}

void Form8::CollectHolidayCells() {
    designer::CollectHolidayCells(page_, state_.Style);
}

void Form8::applySettings(const PageColours& colours) {
    applyPageSettings(page_, state_.Style, colours, state_.ViewYear, measureLabel);
    showPreview();
}

// The slot of the entry selected in the picture settings dialog; 0 with none, also when the
// dialog is closed.
qint16 Form8::selectedSlot() const {
    const auto* dialog = windows_.find<views::Form2>();
    return dialog ? dialog->selectedListSlot() : 0;
}

void Form8::showClicked() {
    const qint16 slot = selectedSlot();
    if (printer_)
        page_.paper = paperTwips(*printer_);
    if (!loadPicture(slot)) {
        showPreview();
        return;
    }
    LayoutMonth(pageMonth(slot, state_.ViewMonth));
    ScalePreviewFonts();
    CollectHolidayCells();
}

// Loads the slot's picture and gives it its size on paper; false when the file cannot be
// read, and the page then has no picture.
bool Form8::loadPicture(qint16 slot) {
    PagePicture& p = page_.picture;
    const QString path = core::isPictureSlot(slot) ? state_.ImagePaths[size_t(slot)] : QString();
    p.path.clear();
    p.PictureState = 0;
    Frame1->Image1->clearPicture();
    if (path.isEmpty() || state_.Style.DesignerPictureOn <= 0)
        return true;
    if (!Frame1->Image1->loadPicture(path)) {
        p.PictureState = -1;
        return false;
    }
    p.path = path;
    p.PictureState = 1;
    const QSize own = Frame1->Image1->pictureSize();
    sizePictureForPaper(page_,
                        QSizeF(platform::toTwips(own.width()), platform::toTwips(own.height())));
    return true;
}

void Form8::fontClicked() {
    if (!CommonDialog1.ShowFont())
        return;
    page_.printerFont = CommonDialog1.Font;
    applyFontCommand(state_.Style, CommonDialog1.Font);
    ScalePreviewFonts();
}

// Without a printer there is nothing to choose; the user learns where the pages go instead.
void Form8::printerClicked() {
    if (printer_ && CommonDialog1.ShowPrinter(*printer_) != platform::PrinterChoice::NoPrinter)
        return;
    services_.dialogs.message(
        QStringLiteral(
            "プリンタがありません。印刷するページは PDF ファイルとして %1 に保存されます。")
            .arg(QDir::toNativeSeparators(QDir::currentPath())),
        platform::Buttons::Ok, QStringLiteral("印刷"), platform::Icon::Information);
}

// Shows the colour and size dialog with the page's colours.
void Form8::settingsClicked() {
    Form9* dialog = windows_.show<Form9>();
    dialog->setColours(pageColours(page_));
}

} // namespace designer
