/*
 * Runs the browse box SSCheck[13], which steps through the picture paths listed in DAYCAL.DEF.
 * Ticking the box reads the list into browse_ and shows the SSCommand[4] button. The button's
 * caption chooses one picture per step (一枚) or a continuous run (連続). browseStep walks the list
 * until it ends, browsing stops, or one 一枚 step is done. The list counts as open only while
 * state_.FilesClosedCount equals the value recorded at opening, so anything that raises the
 * counter closes it.
 */
#include "mainwin/form1.h"

#include "core/veldor1.h"
#include "platform/dialogs.h"
#include "platform/services.h"
#include "platform/textfile.h"

#include <QCoreApplication>
#include <QPointer>

namespace mainwin {

namespace {
const QString OneByOne = QStringLiteral("一枚");
const QString Continuous = QStringLiteral("連続");
constexpr int DailyListHeaderLines = 4;
} // namespace

void Form1::browseBoxPressed(Qt::MouseButton button) {
    if (button != Qt::RightButton) {
        return;
    }
    // continuousBrowse_ is true only while setValue runs, so only a click handler reached during
    // that call sees it and captions the button 連続.
    continuousBrowse_ = true;
    SSCheck[13]->setValue(!SSCheck[13]->value());
    continuousBrowse_ = false;
}

void Form1::browseBoxClicked() {
    if (!SSCheck[13]->value()) {
        BrowseStop = 1;
        browse_.reset();
        SSCommand[4]->setEnabled(false);
        SSCommand[4]->hide();
        SSCommand[4]->setCaption(QString());
        return;
    }
    // BrowseStop is -1 while browsing is allowed, and browseStep returns once it is 1.
    BrowseStop = -1;
    SSCommand[4]->setEnabled(true);
    SSCommand[4]->show();
    SSCommand[4]->setCaption(continuousBrowse_ ? Continuous : OneByOne);
    const auto lines = platform::readLines(platform::currentDirFile(QStringLiteral("DAYCAL.DEF")));
    // A file with fewer than the four header lines is treated like a failed read: the error is
    // shown and FilesClosedCount is raised.
    if (!lines || lines->size() < DailyListHeaderLines) {
        browse_.reset();
        services_.dialogs.message(QStringLiteral("　　日替わり(DAYCAL.DEF)ファイルがおかしい"),
                                  platform::Buttons::Ok, QStringLiteral("エラー"),
                                  platform::Icon::Exclamation);
        ++state_.FilesClosedCount;
        return;
    }
    // Paths start after the header lines. The current FilesClosedCount is recorded so that any
    // later rise makes browseListOpen false.
    browse_ = BrowseList{*lines, DailyListHeaderLines, state_.FilesClosedCount};
}

bool Form1::browseListOpen() const {
    return browse_ && browse_->openedAt == state_.FilesClosedCount;
}

void Form1::browseStep() {
    const QPointer<Form1> self(this);
    while (browseListOpen() && browse_->next < browse_->lines.size()) {
        // Other handlers may run here, even one that ends browsing or the program.
        QCoreApplication::processEvents();
        // self becomes null if the form was destroyed during processEvents, so no member is
        // touched after that.
        if (!self || BrowseStop == 1 || !browseListOpen()) {
            return;
        }
        // next advances before the picture is shown, so a skipped or failed path is not tried
        // again.
        const QString path = browse_->lines[browse_->next++];
        if (SSCheck[1]->value()) {
            const PictureShown shown = showPicture(path);
            if (shown == PictureShown::Unreadable) {
                continue; // an unreadable picture is skipped, whatever the caption
            }
            if (shown == PictureShown::Loaded) {
                FitWindowToPicture();
            }
        }
        fitRatioWhenFree();
        // In 一枚 mode each call shows one picture and returns, but unreadable pictures are passed
        // over within the same call, since continue bypasses this check.
        if (SSCommand[4]->caption() == OneByOne) {
            return;
        }
    }
}

} // namespace mainwin
