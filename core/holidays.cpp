/*
 * Names and colours holidays under two rule sets: a fixed table with its own substitute and 4 May
 * rules, and the current law through lawHolidayName. monthHolidays fills a month's names and red
 * days. holidayNameDiary and holidayNameSchedule give one day's name after nameOf turns away
 * impossible dates. Holiday answers only the table's fixed-date and equinox days.
 */
#include "core/holidays.h"

#include "core/calendar.h"
#include "core/holidays_law.h"

#include <cmath>

namespace core {

namespace {

// The constant plus 0.242194 per year since 1980, less one day for each four years. For 2026, c =
// 46: 20.8431 + 11.1409 - 11 = 20.98, so the vernal equinox is 20 March.
int equinoxDay(double constant, int year) {
    const double c = year - 1980;
    return int(std::floor(constant + 0.242194 * c - std::floor(c / 4)));
}

// The day's cell mod 7 equal to 2 is the Monday column. With a Thursday start (5), day 12 is cell
// 16, and 16 % 7 = 2.
bool isMonday(int firstWeekday, int day) {
    return (day + firstWeekday - 1) % 7 == 2;
}

// The diary-form name of a day under the fixed table, nullptr on other days.
const char16_t* tableName(int year, int month, int firstWeekday, int day) {
    switch (month) {
    case 1:
        if (day == 1)
            return u"元旦";
        if (year < 2000 && day == 15)
            return u"成人の日";
        break;
    case 2:
        if (day == 11)
            return u"建国記念日";
        break;
    case 3:
        if (day == vernalEquinoxDay(year))
            return u"春分の日";
        break;
    case 4:
        if (day == 29)
            return u"緑の日";
        break;
    case 5:
        if (day == 3)
            return u"憲法記念日";
        if (day == 5)
            return u"子供の日";
        break;
    case 7:
        if (day == 20)
            return u"海の日";
        break;
    case 9:
        if (day == 15)
            return u"敬老の日";
        if (day == autumnalEquinoxDay(year))
            return u"秋分の日";
        break;
    case 10:
        if (year < 2000 && day == 10)
            return u"体育の日";
        break;
    case 11:
        if (day == 3)
            return u"文化の日";
        if (day == 23)
            return u"勤労感謝の日";
        break;
    case 12:
        if (day == 23)
            return u"天皇誕生日";
        break;
    default:
        break;
    }
    // Before 2000 the fixed 15 January and 10 October above stand instead.
    const bool secondMonday = day >= 8 && day <= 14 && isMonday(firstWeekday, day);
    if (year >= 2000 && secondMonday) {
        if (month == 1)
            return u"成人の日";
        if (month == 10)
            return u"体育の日";
    }
    return nullptr;
}

// The second Monday of January and October carries the holiday from 2000 on.
int secondMondayOf(qint16 firstWeekday) {
    // With a Thursday start (5), (2 - 5 + 7) % 7 + 1 = 5, so the second Monday is day 12.
    const int firstMonday = (2 - firstWeekday + 7) % 7 + 1;
    return firstMonday + 7;
}

// Holidays of the table, then the substitute day after a Sunday holiday (never for 1 January),
// 4 May between the May holidays and the second Mondays. The later rules look at the table and
// Sundays only, so a substitute never causes another.
void fillTableMonth(MonthHolidays& h, qint16 year, qint16 month) {
    std::array<int, 32> counters{}; // Sunday and table holiday add one each
    for (int d = 1; d <= h.daysInMonth; ++d) {
        h.names[size_t(d)] = tableName(year, month, h.firstWeekday, d);
        if (weekdayOfCell(cellOfDay(d, h.firstWeekday)) == 1)
            ++counters[size_t(d)];
        if (Holiday(year, month, d) > 0) {
            ++counters[size_t(d)];
            h.red[size_t(d)] = true;
        }
    }
    // A count of 2 is a table holiday on a Sunday. Only red is set on the next day, not a name.
    // The loop stops before the last day, so nothing is marked past the month's end.
    for (int d = 1; d < h.daysInMonth; ++d) {
        const bool newYear = month == 1 && d == 1;
        if (counters[size_t(d)] == 2 && !newYear)
            h.red[size_t(d) + 1] = true;
    }
    // Holiday always counts 3 and 5 May, so under the table 4 May is red every year.
    if (month == 5 && counters[3] > 0 && counters[5] > 0)
        h.red[4] = true;
    if (year >= 2000 && (month == 1 || month == 10)) {
        h.secondMonday = qint16(secondMondayOf(h.firstWeekday));
        h.red[size_t(h.secondMonday)] = true;
    }
}

const char16_t* nameOf(HolidayRules rules, int year, int month, int day) {
    // Turns away dates such as 30 February before either rule set is asked.
    if (month < 1 || month > 12 || day < 1 || day > monthLength(qint16(year), qint16(month)))
        return nullptr;
    if (rules == HolidayRules::CurrentLaw)
        return lawHolidayName(year, month, day);
    return tableName(year, month, firstWeekdayOf(qint16(year), qint16(month)), day);
}

} // namespace

int vernalEquinoxDay(int year) {
    return equinoxDay(20.8431, year);
}

int autumnalEquinoxDay(int year) {
    return equinoxDay(23.2488, year);
}

int lawVernalEquinoxDay(int year) {
    // The table's own functions use the 1980..2099 constant for every year.
    const double constant = year < 1980 ? 20.8357 : year < 2100 ? 20.8431 : 21.8510;
    return equinoxDay(constant, year);
}

int lawAutumnalEquinoxDay(int year) {
    const double constant = year < 1980 ? 23.2588 : year < 2100 ? 23.2488 : 24.2488;
    return equinoxDay(constant, year);
}

// Second-Monday holidays and substitute days are not counted here. The result is 1 for a holiday,
// -1 otherwise.
qint16 Holiday(int year, int month, int day) {
    bool found = false;
    switch (month) {
    case 1:
        found = day == 1 || (day == 15 && year < 2000);
        break;
    case 2:
        found = day == 11;
        break;
    case 3:
        found = day == vernalEquinoxDay(year);
        break;
    case 4:
        found = day == 29;
        break;
    case 5:
        found = day == 3 || day == 5;
        break;
    case 7:
        found = day == 20;
        break;
    case 9:
        found = day == 15 || day == autumnalEquinoxDay(year);
        break;
    case 10:
        found = day == 10 && year < 2000;
        break;
    case 11:
        found = day == 3 || day == 23;
        break;
    case 12:
        found = day == 23;
        break;
    default:
        break;
    }
    return found ? 1 : -1;
}

MonthHolidays monthHolidays(HolidayRules rules, qint16 year, qint16 month) {
    MonthHolidays h;
    h.daysInMonth = monthLength(year, month);
    h.firstWeekday = firstWeekdayOf(year, month);
    if (rules == HolidayRules::Rules2000) {
        fillTableMonth(h, year, month);
        return h;
    }
    // Under the current law a day is red exactly when it has a name.
    for (int d = 1; d <= h.daysInMonth; ++d) {
        h.names[size_t(d)] = lawHolidayName(year, month, d);
        h.red[size_t(d)] = h.names[size_t(d)] != nullptr;
    }
    return h;
}

QString holidayNameDiary(HolidayRules rules, int year, int month, int day) {
    const char16_t* name = nameOf(rules, year, month, day);
    return name ? QString::fromUtf16(name) : QString();
}

QString holidayNameSchedule(HolidayRules rules, int year, int month, int day) {
    const char16_t* name = nameOf(rules, year, month, day);
    return name ? QStringLiteral("(%1)").arg(QString::fromUtf16(name)) : QString();
}

} // namespace core
