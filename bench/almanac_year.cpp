// A whole year of the almanac as the windows ask for it, from the engine's module: each day of 2026
// with its lunisolar date, 六曜, solar term and seasonal days, and the tooltip and list texts made
// from them. Prints the processor time from the first question to the last answer and the length of
// all texts.
#include "almanac/almanac_text.h"
#include "almanac/module_days.h"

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
    if (!almanac::moduleFailure().isEmpty()) {
        QTextStream(stderr) << almanac::moduleFailure() << '\n';
        return 1;
    }
    using namespace std::chrono;
    const qint64 start = processorNs();
    qsizetype chars = 0;
    for (local_days day{2026y / 1 / 1}; day <= local_days{2026y / 12 / 31}; day += days(1)) {
        const std::optional<almanac::Day> answer = almanac::moduleDayOf(year_month_day{day});
        chars += almanac::tooltipText(*answer).size() + almanac::shortText(*answer).size();
    }
    const qint64 ns = processorNs() - start;
    QTextStream(stdout) << "year_cpu_ns " << ns << "\nchars " << chars << '\n';
    return 0;
}
