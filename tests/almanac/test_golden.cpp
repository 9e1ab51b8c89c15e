/*
 * Compares the almanac's computed events with a golden text file over firstYear to lastYear. Both
 * sides become maps from a key such as "new 2033-12-22" or "term 5 2026" to a JST moment and, for
 * new moons, a month label. The differences between the two key sets give events missing on either
 * side, and shared keys are compared within a minute and by label. everyDayAgrees then rebuilds
 * every day's lunisolar date from the golden new moons alone and checks dayOf against it. The
 * golden map is parsed once and shared by both slots.
 */
#include "almanac/almanac.h"
#include "almanac/year_table.h"
#include "tests/support/suites.h"

#include <QFile>
#include <QTest>

#include <map>

using namespace almanac;
using namespace std::chrono;
using namespace Qt::Literals::StringLiterals;

namespace {

// Each event of the golden file under a name that says what and when, to the day: a new moon by
// the day its month begins, a solar term or a seasonal day's longitude by its year.
struct Event {
    JstSeconds moment;
    QString label; // a new moon's month: "2033 11 leap"
};
using Events = std::map<QString, Event>;

QString dayText(local_days day) {
    const year_month_day date{day};
    return QStringLiteral("%1-%2-%3")
        .arg(int(date.year()))
        .arg(unsigned(date.month()), 2, 10, QLatin1Char('0'))
        .arg(unsigned(date.day()), 2, 10, QLatin1Char('0'));
}

// floor rounds toward the earlier day. Moments before 1970 have negative counts, and a cast that
// truncates toward zero would move them onto the following day.
local_days dayOfMoment(JstSeconds moment) {
    return floor<days>(moment);
}

// Expects "YYYY-MM-DD" and "HH:MM:SS", with exactly three fields in each.
JstSeconds parseMoment(const QString& date, const QString& time) {
    const QStringList d = date.split(QLatin1Char('-'));
    const QStringList t = time.split(QLatin1Char(':'));
    const local_days day{year(d[0].toInt()) / d[1].toInt() / d[2].toInt()};
    return day + hours(t[0].toInt()) + minutes(t[1].toInt()) + seconds(t[2].toInt());
}

// monthLabel(2033, 11, true) gives "2033 11 leap", and without leap it gives "2033 11", the same
// words a new-moon line of the golden file carries after its time.
QString monthLabel(int lunarYear, int number, bool leap) {
    return QStringLiteral("%1 %2%3").arg(lunarYear).arg(number).arg(leap ? QStringLiteral(" leap")
                                                                         : QString());
}

QString newMoonKey(JstSeconds moment) {
    return QStringLiteral("new ") + dayText(dayOfMoment(moment));
}

// Keyed by the year of the moment's own day, not the table's year: termKey("sun", 80, m) gives
// "sun 80 2026" for a moment in 2026.
QString termKey(const QString& kind, int which, JstSeconds moment) {
    return QStringLiteral("%1 %2 %3")
        .arg(kind)
        .arg(which)
        .arg(int(year_month_day{dayOfMoment(moment)}.year()));
}

// The golden file, written by make_golden.py beside it with PyEphem.
Events goldenEvents() {
    // An unopened file gives an empty map, which eventsAgree reports as unread.
    QFile file(QStringLiteral(VELDOR_FIXTURES "/almanac/golden.txt"));
    if (!file.open(QIODevice::ReadOnly))
        return {};
    Events events;
    while (!file.atEnd()) {
        const QString line = QString::fromUtf8(file.readLine()).trimmed();
        if (line.startsWith(QLatin1Char('#')))
            continue;
        // A new-moon line reads "new DATE TIME YEAR MONTH [leap]", and any other line reads "KIND
        // WHICH DATE TIME"; when a key repeats, the later line wins.
        const QStringList f = line.split(QLatin1Char(' '));
        if (f[0] == QLatin1String("new")) {
            const JstSeconds moment = parseMoment(f[1], f[2]);
            // The words after the time are joined back into the label, e.g. "2033 11 leap".
            events[newMoonKey(moment)] = {moment, f.mid(3).join(QLatin1Char(' '))};
        } else {
            const JstSeconds moment = parseMoment(f[2], f[3]);
            events[termKey(f[0], f[1].toInt(), moment)] = {moment, {}};
        }
    }
    return events;
}

const Events& golden() {
    // Parsed on first use only, then shared by both test slots.
    static const Events events = goldenEvents();
    return events;
}

// The same events from the almanac, for every new moon and term of 1900 .. 2100.
Events engineEvents() {
    Events events;
    for (int y = firstYear; y <= lastYear; ++y) {
        const YearTable& table = yearTable(y);
        for (const LunarMonth& month : table.months) {
            // Only months whose first day falls in y are taken from y's table, so each month is
            // keyed once, from the year it starts in.
            if (int(year_month_day{month.start}.year()) == y)
                events[newMoonKey(month.newMoon)] = {
                    month.newMoon, monthLabel(month.year, month.number, month.leap)};
        }
        for (int term = 0; term < solarTermCount; ++term) {
            const JstSeconds moment = table.terms[std::size_t(term)];
            events[termKey(QStringLiteral("term"), term, moment)] = {moment, {}};
        }
        // The almanac's sun-longitude moments for these degree values are keyed like "sun 27 1900"
        // to match the golden file's lines of that kind.
        for (int degrees : {27, 80, 100, 117, 207, 297}) {
            const JstSeconds moment = sunLongitudeJst(degrees, y);
            events[termKey(QStringLiteral("sun"), degrees, moment)] = {moment, {}};
        }
    }
    return events;
}

// The names in `from` that `in` lacks.
QStringList missing(const Events& from, const Events& in) {
    QStringList names;
    for (const auto& [name, event] : from) {
        if (!in.contains(name))
            names << name + QLatin1Char(' ') + event.label;
    }
    return names;
}

constexpr seconds tolerance{60};

} // namespace

class TestGolden : public QObject {
    Q_OBJECT
private slots:
    // Every event on the same day both ways, its moment within a minute, the same month number.
    void eventsAgree() {
        QVERIFY2(!golden().empty(), "tests/fixtures/almanac/golden.txt unread");
        const Events engine = engineEvents();
        Events inRange = golden();
        // Golden events dated before 1 January firstYear are dropped, since the engine produces
        // none there.
        std::erase_if(inRange, [](const auto& item) {
            return dayOfMoment(item.second.moment) < local_days{year(firstYear) / 1 / 1};
        });
        const QStringList notFound = missing(inRange, engine);
        QVERIFY2(notFound.isEmpty(), qPrintable(u"not in the almanac: "_s + notFound.join(u", ")));
        const QStringList extra = missing(engine, inRange);
        QVERIFY2(extra.isEmpty(), qPrintable(u"not in the golden file: "_s + extra.join(u", ")));
        QStringList differing;
        for (const auto& [name, expected] : inRange) {
            // at() cannot throw here, because the missing-key check above has already returned on
            // any gap.
            const Event& found = engine.at(name);
            const seconds apart = found.moment > expected.moment ? found.moment - expected.moment
                                                                 : expected.moment - found.moment;
            if (apart > tolerance || found.label != expected.label)
                differing << QStringLiteral("%1: %2 s apart, %3 / %4")
                                 .arg(name)
                                 .arg(apart.count())
                                 .arg(found.label, expected.label);
        }
        QVERIFY2(differing.isEmpty(), qPrintable(differing.join(u", ")));
    }

    // Every day of the range has the lunisolar date the golden months give it.
    void everyDayAgrees() {
        // A label such as "2033 11 leap" splits into three words, and a third word marks the month
        // as leap.
        std::map<local_days, QStringList> starts; // first day -> year, number, "leap"
        for (const auto& [name, event] : golden()) {
            if (name.startsWith(QLatin1String("new ")))
                starts[dayOfMoment(event.moment)] = event.label.split(QLatin1Char(' '));
        }
        QVERIFY(!starts.empty());
        QStringList differing;
        const local_days last{year(lastYear) / 12 / 31};
        for (local_days day{year(firstYear) / 1 / 1}; day <= last; day += days(1)) {
            // upper_bound finds the first month starting after day, and the month before it holds
            // day. This needs a golden month that starts on or before 1 January firstYear.
            const auto month = std::prev(starts.upper_bound(day));
            // Day numbers count from 1 at the month's start: a month starting 2033-12-22 gives
            // 2034-01-01 the day 10 + 1 = 11.
            const LunarDate expected{month->second[0].toInt(), month->second[1].toInt(),
                                     int((day - month->first).count()) + 1,
                                     month->second.size() > 2};
            const LunarDate found = dayOf(year_month_day{day})->lunar;
            if (found.year != expected.year || found.month != expected.month ||
                found.day != expected.day || found.leap != expected.leap)
                differing << dayText(day);
        }
        QVERIFY2(differing.isEmpty(), qPrintable(differing.join(u", ")));
    }
};

REGISTER_SUITE(TestGolden);
#include "test_golden.moc"
