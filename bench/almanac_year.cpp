// A whole year of the almanac as the windows ask for it: each day of 2026 with its lunisolar
// date, 六曜, solar term and seasonal days, and the tooltip and list texts made from them. Prints
// the time from the first question to the last answer and the length of all texts.
#include "almanac/almanac_text.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QTextStream>

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    using namespace std::chrono;
    QElapsedTimer timer;
    timer.start();
    qsizetype chars = 0;
    for (local_days day{2026y / 1 / 1}; day <= local_days{2026y / 12 / 31}; day += days(1)) {
        const std::optional<almanac::Day> answer = almanac::dayOf(year_month_day{day});
        chars += almanac::tooltipText(*answer).size() + almanac::shortText(*answer).size();
    }
    const qint64 ns = timer.nsecsElapsed();
    QTextStream(stdout) << "year_ns " << ns << "\nchars " << chars << '\n';
    return 0;
}
