#pragma once

#include "mainwin/core/autostart_entry.h"
#include "mainwin/widgets/image_box.h"
#include "platform/widgets/controls.h"
#include "platform/widgets/form.h"
#include "views/core/mini_month.h"
#include "views/widgets/picture_host.h"

#include <QLabel>
#include <QMenu>
#include <QScrollBar>

#include <array>
#include <optional>

namespace core {
struct Veldor1;
}
namespace platform {
struct Services;
class WindowRegistry;
} // namespace platform

namespace mainwin {

// Form1: the main window.
// The main window: today's date, the shown year and month with their scroll bars, the side
// month grid, the commands and check boxes, and the picture with the month over it.
class Form1 : public platform::Form, public views::PictureHost {
    Q_OBJECT
public:
    Form1(core::Veldor1& state, platform::Services& services, platform::WindowRegistry& windows);

    qint16 Holiday(int calYear, int calMonth, qint16 today) const;

    // Side month grid.
    void PaintSideGrid();
    void EnableDayCells();
    void PaintDiaryMarks(int mode);

    // The picture.
    void ShowModePicture() override;
    void FitPictureRatio();
    void FitWindowToPicture() override;
    void PickDailyPicture() override;
    std::array<bool, 13> settingsChecks() const override;

    // The month over the picture.
    void PlaceOverlayGrid();
    void PaintOverlayGrid();
    void ShowOverlayLayout();

    // Controls, by their names; arrays are indexed from 1.
    platform::SSFrame* SSFrame1;
    platform::SSFrame* SSFrame2;
    platform::SSFrame* SSFrame3;
    platform::SSPanel* SSPanel50;
    platform::SSPanel* SSPanel51;
    platform::SSPanel* SSPanel52;
    QScrollBar* VScroll1;
    QScrollBar* VScroll2;
    std::array<platform::SSPanel*, 43> SSPanel1{};    // day cells 1..42
    std::array<platform::SSPanel*, 8> WeekdayPanel{}; // SSPanel43..SSPanel49 as 1..7
    std::array<platform::SSCommand*, 7> SSCommand{};  // 1..6
    std::array<platform::SSCheck*, 15> SSCheck{};     // 1..14
    ImageBox* Image1;
    std::array<QLabel*, 43> Label1{}; // overlay day cells 1..42 (0 is the unused template)
    std::array<QLabel*, 8> Label2{};  // overlay weekday headers 1..7
    QLabel* Label3;
    // The right-click menu of the background, the date panel and the side grid, made the first
    // time it is asked for (holidayMenu()): most runs never open it.
    QMenu* mnuHoliday = nullptr;
    QAction* mnuCurrentLaw = nullptr; // 祝日は現行の法律で表示
    QAction* mnuAlmanac = nullptr;    // 暦注を表示
    QAction* mnuLoginMemo = nullptr;  // ログイン時にメモを表示
    QMenu* holidayMenu();
    // Where the memo program's login entry goes; tests point it at a folder of their own.
    AutostartPlace LoginEntry = autostartPlace();

    // 1 stops continuous browsing, -1 lets it run, 0 before the first browsing.
    qint16 BrowseStop = 0;

signals:
    // "終了": the whole program ends at once.
    void EndProgram();
    // Raised after every painting of the side grid.
    void SideGridPainted();

protected:
    void Load() override;
    bool eventFilter(QObject* watched, QEvent* e) override;
    void resizeEvent(QResizeEvent* e) override;
    void changeEvent(QEvent* e) override;
    void contextMenuEvent(QContextMenuEvent* e) override;

private:
    // The daily list read for browsing, and the count of closed files it was opened at.
    struct BrowseList {
        QStringList lines;
        qsizetype next = 0;
        qint32 openedAt = 0;
    };

    void buildControls();
    void buildSideGrid();
    void buildOverlayGrid();
    void buildHolidayMenu();
    bool opensHolidayMenu(const QWidget* clicked) const;
    QAction* addMenuCheck(const QString& name, const QString& text);
    void updateMenuChecks();
    void currentLawClicked(bool checked);
    void almanacClicked(bool checked);
    void choicesChanged();
    void installDayTips();
    void loginMemoClicked(bool checked);
    views::MiniCells miniSideGridCopy() const;
    void connectControls();
    void LoadSettings();
    void setTodayCaptions();

    void yearChanged(int value);
    void monthChanged(int value);
    void keepPointerOnMonthBar();
    void dayClicked(int index);
    void diarySaved();
    void diaryBoxClicked();
    void marksBoxClicked();
    void scheduleBoxClicked();
    void refillSchedule();
    void printWindow();
    void miniClicked();
    void showYearlyCalendar();
    void printOverlayLayout();
    QImage printedPage(const QList<QWidget*>& hidden);
    void closeSizeBoundWindows();
    void stayOnTopClicked();
    void memoBoxClicked();
    void freezeBoxClicked();
    bool handleKey(const QKeyEvent& key);
    bool isToday(int day) const;

    qint16 selectSlot() const;
    void fitRatioWhenFree();
    void setOuterSizeTwips(int width, int height);
    QSize designOuterSizeTwips() const;
    void restoreDesignSize();
    // What a picture coming up came to in the box; see pictures::pictureAction.
    enum class PictureShown { Kept, Masked, Loaded, Unreadable };
    PictureShown showPicture(const QString& path);
    void sizeBoxClicked();
    void ratioBoxClicked();
    void largestBoxClicked();
    void showBoxClicked();
    void maskBoxClicked();

    QList<QWidget*> leftHalfControls() const;
    void hideLeftHalf();
    void setOverlayVisible(bool visible);
    void setOverlayTitle();
    void placeAtRightEdge(QWidget& control);
    void hideBoxClicked();
    void dateBarsBoxClicked();

    void browseBoxPressed(Qt::MouseButton button);
    void browseBoxClicked();
    bool browseListOpen() const;
    void browseStep();

    core::Veldor1& state_;
    platform::Services& services_;
    platform::WindowRegistry& windows_;
    // The month the side grid was last painted for; a frozen grid keeps it.
    qint16 gridYear_ = 0;
    qint16 gridMonth_ = 0;
    // The month the overlay was last painted for.
    qint16 overlayYear_ = 0;
    qint16 overlayMonth_ = 0;
    std::optional<BrowseList> browse_;
    bool continuousBrowse_ = false;
};

} // namespace mainwin
