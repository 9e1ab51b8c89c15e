#pragma once

#include <QObject>
#include <QRect>

#include <functional>
#include <optional>

class QWidget;

namespace core {
class CalendarChoices;
}

namespace views {

// The day of a month view at a point, and the part of the widget that shows it (a null rect:
// the whole widget).
struct DaySpot {
    int year = 0;
    int month = 0;
    int day = 0;
    QRect rect;
};

// The tooltips of the days of a month view's widget while the almanac is shown, each worked out
// only as the mouse rests on its day: the view pays nothing for them until the user looks.
// Otherwise the widget's tooltips are left as they are.
class DayTips : public QObject {
    Q_OBJECT
public:
    // The day at a point of the widget; nothing where no day is.
    using SpotAt = std::function<std::optional<DaySpot>(QPoint at)>;

    // Watches the widget, which owns the tips.
    static void install(QWidget& widget, const core::CalendarChoices& choices, SpotAt spotAt);

protected:
    bool eventFilter(QObject* watched, QEvent* e) override;

private:
    DayTips(QWidget& widget, const core::CalendarChoices& choices, SpotAt spotAt);

    const core::CalendarChoices& choices_;
    SpotAt spotAt_;
};

} // namespace views
