#pragma once

#include "core/holidays.h"

#include <QObject>

namespace core {

// What the user chose the month views to show of each day: the holiday rules, and whether the
// almanac (旧暦, 六曜, 節気, 雑節) is shown. Every view reads them as it draws and listens to
// changed(), so that a change reaches each open view at once.
class CalendarChoices : public QObject {
    Q_OBJECT
public:
    HolidayRules holidays() const { return holidays_; }
    bool almanacShown() const { return almanacShown_; }

    // Each raises changed() when the value differs from the one in force.
    void setHolidays(HolidayRules rules);
    void setAlmanacShown(bool shown);

signals:
    void changed();

private:
    HolidayRules holidays_ = HolidayRules::Rules2000;
    bool almanacShown_ = false;
};

} // namespace core
