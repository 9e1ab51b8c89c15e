/*
 * Shows a small top-level window while pictures are searched on every drive, and runs that search
 * from buildListWithProgress. The stop button and a close of the window both set stop_, and the
 * search is handed a pointer to that flag. The progress callback updates the labels and lets
 * pending events through, which is the only way a click reaches the stop button during the search.
 * WaitCursor's destructor restores the pointer on any return from the search.
 */
#include "views/widgets/search_progress.h"

#include "platform/core/drives.h"
#include "platform/widgets/dialogs.h"
#include "platform/widgets/fonts.h"
#include "platform/widgets/named.h"
#include "platform/widgets/window_frame.h"

#include <QApplication>
#include <QCloseEvent>
#include <QDir>

namespace views {
namespace {

using namespace platform;

// The hourglass for as long as it lives, however the search ends.
struct WaitCursor {
    WaitCursor() { QApplication::setOverrideCursor(Qt::WaitCursor); }
    ~WaitCursor() { QApplication::restoreOverrideCursor(); }
    WaitCursor(const WaitCursor&) = delete;
    WaitCursor& operator=(const WaitCursor&) = delete;
};

} // namespace

// No parent and Qt::Window make this its own top-level window, owned by no form.
SearchProgress::SearchProgress() : QWidget(nullptr, Qt::Window) {
    setObjectName(QStringLiteral("SearchProgress"));
    setWindowTitle(QStringLiteral("更新"));
    setWindowFrame(*this, Sizing::Fixed, Qt::WindowCloseButtonHint);
    setFont(vbFont(faces::PGothic, 9));
    setFixedSize(pixelSize(5400, 1500));

    folderLabel = named(new QLabel(this), QStringLiteral("folderLabel"));
    folderLabel->setGeometry(pixelRect(120, 120, 5160, 300));
    foundLabel = named(new QLabel(this), QStringLiteral("foundLabel"));
    foundLabel->setGeometry(pixelRect(120, 480, 5160, 300));
    stopButton = named(new SSCommand(QStringLiteral("中止"), this), QStringLiteral("stopButton"));
    stopButton->setFont(vbFont(faces::Mincho, 9));
    stopButton->place(2400, 1020, 600, 300);
    connect(stopButton, &SSCommand::Click, this, [this] { stop_ = true; });
    // Fills the labels at once, so the window shows an empty folder and a count of 0 before the
    // first report.
    showProgress(QString(), 0);
}

void SearchProgress::showProgress(const QString& folder, int found) {
    const QString shown = QDir::toNativeSeparators(folder);
    folderLabel->setText(
        folderLabel->fontMetrics().elidedText(shown, Qt::ElideMiddle, folderLabel->width()));
    foundLabel->setText(QStringLiteral("見つかった画像： %1").arg(found));
}

// The close goes through, so that the program's end is never held up by a running search.
void SearchProgress::closeEvent(QCloseEvent* e) {
    stop_ = true;
    e->accept();
}

pictures::ListBuild buildListWithProgress(const DriveTable& drives, const QDate& today,
                                          int fileLimit, Dialogs& dialogs) {
    // The window lives on the stack for the whole search, so the pointer from stopFlag stays valid
    // while buildListFromDrives reads it.
    SearchProgress window;
    window.show();
    // Declared after the window, it is destroyed first, so the pointer is restored before the
    // window goes away.
    const WaitCursor hourglass;
    pictures::WalkControl control;
    control.progress = [&window](const QString& folder, int found) {
        window.showProgress(folder, found);
        QCoreApplication::processEvents();
    };
    control.progressInterval = std::chrono::milliseconds(50);
    control.stopRequested = window.stopFlag();
    return pictures::buildListFromDrives(drives, today, fileLimit, dialogs, control);
}

} // namespace views
