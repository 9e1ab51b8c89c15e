#include "designer/widgets/designer_window.h"

#include "core/picture_slots.h"
#include "core/veldor1.h"
#include "designer/core/printed_page.h"
#include "designer/widgets/page_compose.h"
#include "designer/widgets/page_save.h"
#include "designer/widgets/save_canvas_window.h"
#include "platform/core/data_paths.h"
#include "platform/core/file_writer.h"
#include "platform/core/units.h"
#include "platform/picture_decoding/picture_file.h"
#include "platform/widgets/dialogs.h"
#include "platform/widgets/printer.h"
#include "platform/widgets/services.h"
#include "platform/widgets/window_registry.h"

#include <QCoreApplication>
#include <QScopeGuard>

namespace designer {

using namespace platform;

namespace {

bool agreed(Dialogs& dialogs, const QString& question, const QString& title) {
    return dialogs.message(question, Buttons::OkCancel, title) == Answer::Ok;
}

void reportError(Dialogs& dialogs, const QString& why) {
    dialogs.message(why, Buttons::Ok, QStringLiteral("エラー"), Icon::Exclamation);
}

} // namespace

// One job at a time: a click on "印刷" while a job is under way does nothing. The page goes
// to the printer whole at the end, so "停止" before then leaves nothing printed.
void Form8::printClicked() {
    Dialogs& dialogs = services_.dialogs;
    // Without a printer setup the machine cannot print, as the designer said when it opened.
    if (printing_ || !printer_ ||
        !agreed(dialogs, QStringLiteral("　　印刷しますか？"), QStringLiteral("印刷")))
        return;
    printing_ = true;
    printStopped_ = false;
    const auto jobEnds = qScopeGuard([this] { printing_ = false; });
    setUpPrinter();
    const int dpi = services_.printer.dotsPerInch();
    const QSize sheet(twipsToDots(page_.paper.width(), dpi),
                      twipsToDots(page_.paper.height(), dpi));
    // Only the part of the picture on the sheet is read, no finer than the sheet shows it.
    std::optional<PicturePart> picture;
    if (page_.picture.PictureState > 0)
        picture = readPicturePart(page_.picture.path, printedPictureRect(page_, sheet), sheet);
    if (page_.picture.PictureState < 0 || (page_.picture.PictureState > 0 && !picture)) {
        dialogs.message(QStringLiteral("　画像が不正なので印刷を中止します"), Buttons::Ok,
                        QStringLiteral("印刷情報"));
        return;
    }
    if (!printGoesOn())
        return;
    const QImage composed =
        composePrintedPage(page_, state_.Style, picture.value_or(PicturePart{}), sheet, dpi);
    if (!printGoesOn())
        return;
    services_.printer.printPageOn(*printer_, composed, caption());
}

// Lets the clicks waiting meanwhile through; false once they ended the job.
bool Form8::printGoesOn() {
    QCoreApplication::processEvents();
    return !printStopped_;
}

void Form8::saveClicked() {
    Dialogs& dialogs = services_.dialogs;
    if (!agreed(dialogs, QStringLiteral("　　保存イメージを作成しますか？"),
                QStringLiteral("保存")))
        return;
    const qint16 slot = selectedSlot();
    if (!core::isPictureSlot(slot)) {
        reportError(dialogs, QStringLiteral("保存する画像の項目が選ばれていません。"));
        return;
    }
    const QString file = currentDirFile(savedPageName(state_.ViewYear, slot));
    const QString picture =
        state_.Style.DesignerPictureOn > 0 ? state_.ImagePaths[size_t(slot)] : QString();
    const ComposedPage composed = composeForSaving(page_, picture);
    if (!composed.page) {
        reportError(dialogs, QStringLiteral("%1 を保存できません: %2").arg(file, composed.error));
        return;
    }
    Form10* canvas = windows_.show<Form10>();
    canvas->setPage(*composed.page);
    canvas->raise();
    if (!agreed(dialogs, QStringLiteral("　　保存しますか？"), QStringLiteral("保存")))
        return;
    const WriteResult written = writeFile(file, bitmapBytes(*composed.page));
    if (!written.ok) {
        reportError(dialogs, written.error);
        return;
    }
    dialogs.message(QStringLiteral("%1 に保存しました。").arg(file), Buttons::Ok,
                    QStringLiteral("保存"), Icon::Information);
}

} // namespace designer
