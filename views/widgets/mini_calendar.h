#pragma once

#include "platform/widgets/form.h"
#include "views/core/mini_month.h"
#include "views/widgets/day_tips.h"

class QAction;
class QMenu;

namespace core {
struct Veldor1;
}
namespace platform {
class PictureView;
struct Services;
class SpinButton;
class WindowRegistry;
} // namespace platform

namespace views {

class MiniMonthLayer;

// Form11: the mini calendar.
// The mini calendar "ミニカレンダー": a small window that stays on top, shows the main window's
// picture at its width and writes a month of its own over it. Its spin buttons step the year
// and the month; a right-click on the picture opens its menu. Unloading sets MiniWindowState
// to -1. A change of the calendar choices draws the month again.
class Form11 : public platform::Form {
    Q_OBJECT
public:
    Form11(core::Veldor1& state, platform::Services& services, platform::WindowRegistry& windows);

    // Computes and draws the month of MiniYearText and MiniMonthText, keeps the window on top
    // and puts the spin buttons in the bottom corners.
    void ReDisplay();

    // The main window's "ミニ": takes the main window's month and picture ("ﾏｽｸ": none) and
    // opens the window, or, when it is open already, draws the month of the main window's side
    // grid as copied in sideGrid.
    void openFromMain(bool masked, const MiniCells& sideGrid);

    platform::PictureView* Image1;
    MiniMonthLayer* MonthLayer;
    platform::SpinButton* SpinButton1; // the year
    platform::SpinButton* SpinButton2; // the month
    QMenu* mnuMin;
    QAction* mnuMinClose;
    QAction* mnuMinOpen;
    QAction* mnuMinFont;
    QAction* mnuMinEnd;

signals:
    // "本体を開く": the main window is to be shown, loaded afresh if it is not.
    void OpenMainWindow();
    // "終了": the whole program ends at once.
    void EndProgram();

protected:
    void resizeEvent(QResizeEvent* e) override;

private:
    void buildControls();
    void buildMenu();
    void connectControls();
    void stepYear(int step);
    void stepMonth(int step);
    void pictureMouseDown(Qt::MouseButton button, QPoint globalPos);
    void chooseFont();
    void keepOnTop();
    void setForeColor(platform::VbColor colour);
    QString header() const;
    qint16 shownYear() const;
    qint16 shownMonth() const;
    void choicesChanged();
    std::optional<DaySpot> daySpotAt(QPoint at) const;
    void growToShowWeeks(int weeks);
    bool fitToPicture(bool masked);
    bool processPendingEvents();

    core::Veldor1& state_;
    platform::Services& services_;
    platform::WindowRegistry& windows_;
    bool unloaded_ = false;
    // The month drawn is the side grid's copy, not the window's own.
    bool showsSideGrid_ = false;
};

} // namespace views
