/*
 * Steps through the pictures listed in the daily list file, one per press of command 4 or on
 * without stopping. Checking box 13 reads the list, shows the command with a caption telling
 * one-by-one from continuous, and records the files-closed count it was read at. browseStep walks
 * the list while that count is unchanged and BrowseStop does not ask it to stop.
 */
#include "mainwin/widgets/main_window.h"

#include "core/veldor1.h"
#include "pictures/daily_list.h"
#include "platform/core/textfile.h"
#include "platform/widgets/dialogs.h"
#include "platform/widgets/services.h"

#include <QCoreApplication>
#include <QPointer>

namespace mainwin {

namespace {
const QString OneByOne = QStringLiteral("一枚");
const QString Continuous = QStringLiteral("連続");
} // namespace

void Form1::browseBoxPressed(Qt::MouseButton button) {
    if (button != Qt::RightButton) {
        return;
    }
    // The flag is up only while setValue runs, so it reaches browseBoxClicked only if that handler
    // runs within this call, and then picks the continuous caption.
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
    BrowseStop = -1;
    SSCommand[4]->setEnabled(true);
    SSCommand[4]->show();
    SSCommand[4]->setCaption(continuousBrowse_ ? Continuous : OneByOne);
    const auto lines = platform::readLines(pictures::dailyListFile());
    if (!lines || lines->size() < pictures::DailyListHeaderLines) {
        browse_.reset();
        platform::showError(services_.dialogs,
                            QStringLiteral("　　日替わり(DAYCAL.DEF)ファイルがおかしい"));
        ++state_.FilesClosedCount;
        return;
    }
    // Reading starts after the header lines; openedAt ties the list to the present files-closed
    // count, so a later rise in that count ends browsing.
    browse_ = BrowseList{*lines, pictures::DailyListHeaderLines, state_.FilesClosedCount};
}

bool Form1::browseListOpen() const {
    return browse_ && browse_->openedAt == state_.FilesClosedCount;
}

void Form1::browseStep() {
    const QPointer<Form1> self(this);
    while (browseListOpen() && browse_->next < browse_->lines.size()) {
        // Other handlers may run here, even one that ends browsing or the program.
        QCoreApplication::processEvents();
        // After events have run, the window may be gone, browsing stopped by a key or the box, or
        // the list closed.
        if (!self || BrowseStop == 1 || !browseListOpen()) {
            return;
        }
        const QString path = browse_->lines[browse_->next++];
        const PictureShown shown = showPicture(path);
        if (shown == PictureShown::Unreadable) {
            continue; // an unreadable picture is skipped, whatever the caption
        }
        if (shown == PictureShown::Loaded) {
            FitWindowToPicture();
        }
        fitRatioWhenFree();
        // In one-by-one mode each press shows a single readable picture.
        if (SSCommand[4]->caption() == OneByOne) {
            return;
        }
    }
}

} // namespace mainwin
