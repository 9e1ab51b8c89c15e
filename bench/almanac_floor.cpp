// The floor of the almanac's year: the holidays of 2026 as the windows ask for them, each
// month's red days and each day's holiday name. Prints the time from the first question to the
// last answer and the length of all names.
#include "core/holidays.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QTextStream>

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    QElapsedTimer timer;
    timer.start();
    qsizetype chars = 0;
    for (qint16 month = 1; month <= 12; ++month) {
        const core::MonthHolidays holidays =
            core::monthHolidays(core::HolidayRules::CurrentLaw, 2026, month);
        for (int day = 1; day <= holidays.daysInMonth; ++day)
            chars +=
                core::holidayNameSchedule(core::HolidayRules::CurrentLaw, 2026, month, day).size() +
                holidays.red[std::size_t(day)];
    }
    const qint64 ns = timer.nsecsElapsed();
    QTextStream(stdout) << "year_ns " << ns << "\nchars " << chars << '\n';
    return 0;
}
