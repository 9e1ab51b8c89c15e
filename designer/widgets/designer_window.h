#pragma once

#include "designer/core/page.h"
#include "designer/core/page_settings.h"
#include "designer/widgets/common_dialog.h"
#include "designer/widgets/page_preview.h"
#include "platform/widgets/controls.h"
#include "platform/widgets/form.h"
#include "platform/widgets/printer_setup.h"
#include "platform/widgets/spin_button.h"

#include <memory>

namespace core {
struct Veldor1;
}
namespace platform {
struct Services;
class WindowRegistry;
} // namespace platform

namespace designer {

// Form8: the calendar designer window.
// The calendar designer "カレンダー作成": composes one calendar page, a slot's picture and a
// month, previewed at the proportions of an A4 sheet. "表示" lays the page out for the main
// window's year and the slot selected in the picture settings dialog.
class Form8 : public platform::Form {
    Q_OBJECT
public:
    Form8(core::Veldor1& state, platform::Services& services, platform::WindowRegistry& windows);

    PagePreview* Frame1;
    platform::SSCommand* SSCommand1; // 表示
    platform::SSCommand* SSCommand2; // 印刷
    platform::SSCommand* SSCommand3; // 中止
    platform::SSCommand* SSCommand4; // 設定
    platform::SSCommand* SSCommand5; // 停止
    platform::SSCommand* SSCommand6; // ﾌﾟﾘﾝﾀ
    platform::SSCommand* SSCommand7; // ﾌｫﾝﾄ
    platform::SSCommand* SSCommand8; // 保存
    platform::SpinButton* SpinButton1;
    platform::SSCheck* SSCheck1; // 透明
    platform::SSCheck* SSCheck2; // ｻﾝﾌﾟﾙ
    platform::SSCheck* SSCheck3; // 英語
    platform::SSCheck* SSCheck4; // 上段
    platform::SSCheck* SSCheck5; // 画像
    platform::SSCheck* SSCheck6; // A4
    platform::SSCheck* SSCheck7; // 暦注, there while the calendar shows the almanac

    // The colour, font and printer dialogs of the designer, its colour dialog and the mini
    // calendar.
    CommonDialog CommonDialog1;

    // The page as composed; printing and saving read it with the style model.
    const Page& page() const { return page_; }

    void LayoutMonth(qint16 month);
    void ScalePreviewFonts();
    void PlaceGrid();
    void CollectHolidayCells();
    // The calendar choices changed: the month on the page, if any, is coloured anew.
    void RecolourHolidays();
    // The colour and size dialog's "中止": its colours and the style's title fonts.
    void applySettings(const PageColours& colours);

protected:
    void Load() override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    void keyPressEvent(QKeyEvent* e) override;

private:
    void buildControls();
    void buildButtons();
    void buildOptions();
    void connectControls();
    bool setUpPrinter();
    void showPreview();

    void showClicked();
    bool loadPicture(qint16 slot);
    qint16 selectedSlot() const;
    void fontClicked();
    void printerClicked();
    void printClicked();
    bool printGoesOn();
    void saveClicked();
    void takeAlmanacChoice();
    void showAlmanacChoice();
    void almanacClicked();
    void settingsClicked();
    bool pictureKeyPressed(const QKeyEvent& e);

    core::Veldor1& state_;
    platform::Services& services_;
    platform::WindowRegistry& windows_;
    Page page_;
    // The printer the page is laid out for, A4 portrait unless the user chose otherwise; null
    // when the machine cannot print.
    std::unique_ptr<platform::PrinterSetup> printer_;
    bool printing_ = false;     // a print job is under way
    bool printStopped_ = false; // "停止" or closing the designer ended it
};

} // namespace designer
