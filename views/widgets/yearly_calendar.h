#pragma once

#include "platform/core/drawn_text.h"
#include "platform/widgets/controls.h"
#include "platform/widgets/form.h"
#include "views/widgets/day_tips.h"

#include <QList>
#include <QScrollBar>

namespace core {
struct Veldor1;
}
namespace platform {
struct Services;
class WindowRegistry;
} // namespace platform

namespace views {

// Form12: the yearly calendar.
// The yearly calendar "年間カレンダー": the twelve months of SkeletonYear on a white page,
// stepped by a small scroll bar, printed on one landscape A4 sheet with "印刷". A change of
// the calendar choices draws the year again.
class Form12 : public platform::Form {
    Q_OBJECT
public:
    Form12(core::Veldor1& state, platform::Services& services, platform::WindowRegistry& windows);

    // Clears the window and draws the year SkeletonYear.
    void SkeletonDisplay();
    // Shows `year`, its scroll bar set to it.
    void showYear(qint16 year);

    qint16 SkeletonYear = 0;
    // The client width and height in twips when the last printing started.
    double PrintScaleWidth = 0;
    double PrintScaleHeight = 0;

    QScrollBar* HScroll1;
    platform::SSCommand* SSCommand3;
    platform::SSCommand* SSCommand2;

    // What the window shows, in window twips.
    const QList<platform::DrawnText>& drawing() const { return drawing_; }

protected:
    void Load() override;
    void changeEvent(QEvent* e) override;
    void paintClient(QPainter& painter) override;

private:
    void buildControls();
    void yearChanged(int value);
    void printClicked();
    std::optional<DaySpot> daySpotAt(QPoint at) const;

    core::Veldor1& state_;
    platform::Services& services_;
    platform::WindowRegistry& windows_;
    // Kept, so covering and uncovering the window shows the same drawing.
    QList<platform::DrawnText> drawing_;
};

} // namespace views
