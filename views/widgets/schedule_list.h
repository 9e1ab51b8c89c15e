#pragma once

#include "platform/widgets/form.h"

#include <QListWidget>

namespace core {
struct Veldor1;
}

namespace views {

// Form7: the schedule list.
// The schedule list "月間予定表": one line per day of the shown month with its weekday,
// diary text and holiday, and the day's almanac while it is shown. Read-only; a selection does
// nothing. It fills itself anew whenever the calendar choices change.
class Form7 : public platform::Form {
    Q_OBJECT
public:
    explicit Form7(core::Veldor1& state);

    // Reads the month's diary and appends the month's lines to List1, selecting the first.
    // The caller empties the list before a refill.
    void EasySchedule();
    // Empties the list and fills it with the shown month's lines anew.
    void Refill();

    QListWidget* List1;

protected:
    void Load() override;

private:
    core::Veldor1& state_;
};

} // namespace views
