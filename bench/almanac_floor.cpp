// The floor of the almanac's year: the holidays of 2026 as the windows ask for them, each
// month's red days and each day's holiday name. Prints the processor time from the first question
// to the last answer and the length of all names.
#include "core/holidays.h"

#include <QCoreApplication>
#include <QTextStream>

#include <ctime>

// The processor time of the process so far, which a busy machine disturbs less than the clock.
static qint64 processorNs() {
    timespec now{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &now);
    return qint64(now.tv_sec) * 1000000000 + now.tv_nsec;
}

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    const qint64 start = processorNs();
    qsizetype chars = 0;
    for (qint16 month = 1; month <= 12; ++month) {
        const core::MonthHolidays holidays =
            core::monthHolidays(core::HolidayRules::CurrentLaw, 2026, month);
        for (int day = 1; day <= holidays.daysInMonth; ++day)
            chars +=
                core::holidayNameSchedule(core::HolidayRules::CurrentLaw, 2026, month, day).size() +
                holidays.red[std::size_t(day)];
    }
    const qint64 ns = processorNs() - start;
    QTextStream(stdout) << "year_cpu_ns " << ns << "\nchars " << chars << '\n';
    return 0;
}
