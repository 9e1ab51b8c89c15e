#pragma once

#include "pictures/picture_search.h"
#include "platform/widgets/controls.h"

#include <QDate>
#include <QLabel>
#include <QWidget>

namespace platform {
class Dialogs;
class DriveTable;
} // namespace platform

namespace views {

// The small window shown while every drive is searched: the folder being searched, the
// pictures found so far, and "中止", which stops the search and keeps the previous list.
// Closing the window, by its close box or by the program's end, stops it too.
class SearchProgress : public QWidget {
    Q_OBJECT
public:
    SearchProgress();
    void showProgress(const QString& folder, int found);
    const bool* stopFlag() const { return &stop_; }

    QLabel* folderLabel;
    QLabel* foundLabel;
    platform::SSCommand* stopButton;

protected:
    void closeEvent(QCloseEvent* e) override;

private:
    bool stop_ = false;
};

// Builds the daily list from every fixed drive under the hourglass pointer, with the progress
// window up; pending events are let through at each progress report, often enough that a stop
// is seen within 100 ms.
pictures::ListBuild buildListWithProgress(const platform::DriveTable& drives, const QDate& today,
                                          int fileLimit, platform::Dialogs& dialogs);

} // namespace views
