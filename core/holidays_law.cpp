/*
 * Decides what the National Holidays Act made of one date: a holiday proper, a substitute rest day
 * (振替休日) or a citizens' holiday (国民の休日). nationalHoliday checks the one-off days first, then hands
 * the date to one helper per group of months, each of which applies the rule a holiday had in that
 * year. isSubstitute and isCitizensHoliday call nationalHoliday on the date and its neighbours, so
 * every answer comes from the same rules. lawHolidayName asks in that order, so a named holiday
 * always wins over a rest day.
 */
#include "core/holidays_law.h"

#include "core/holidays.h"

#include <array>
#include <chrono>

namespace core {

namespace {

using std::chrono::day;
using std::chrono::month;
using std::chrono::sys_days;
using std::chrono::weekday;
using std::chrono::year;
using std::chrono::year_month_day;

constexpr sys_days dateOf(int y, unsigned m, unsigned d) {
    return sys_days{year_month_day{year{y}, month{m}, day{d}}};
}

// Dates before this are never holidays. The other three dates are the first days on which each
// kind of rest day can occur.
constexpr sys_days LawStart = dateOf(1948, 7, 20);
constexpr sys_days SubstituteStart = dateOf(1973, 4, 12);
constexpr sys_days CascadingSubstituteStart = dateOf(2007, 1, 1);
constexpr sys_days CitizensHolidayStart = dateOf(1985, 12, 27);

// The days the law names once, each by a law of its own.
struct OneOff {
    sys_days date;
    const char16_t* name;
};
// These are looked up before the yearly rules, and they also count as holidays for the rest-day
// checks. For example, 2019-04-30 lies between 昭和の日 and 天皇の即位の日, so it becomes 国民の休日.
constexpr std::array<OneOff, 6> OneOffs = {{
    {dateOf(1959, 4, 10), u"皇太子明仁親王の結婚の儀"},
    {dateOf(1989, 2, 24), u"昭和天皇の大喪の礼"},
    {dateOf(1990, 11, 12), u"即位礼正殿の儀"},
    {dateOf(1993, 6, 9), u"皇太子徳仁親王の結婚の儀"},
    {dateOf(2019, 5, 1), u"天皇の即位の日"},
    {dateOf(2019, 10, 22), u"即位礼正殿の儀"},
}};

bool isSunday(sys_days date) {
    return weekday{date} == std::chrono::Sunday;
}

// Whether day d is the nth Monday of its month.
bool isNthMonday(sys_days date, int d, int n) {
    // Days 8..14 give (d - 1) / 7 == 1, so n = 2 picks the second Monday. For example, d = 10
    // gives 9 / 7 = 1.
    return weekday{date} == std::chrono::Monday && (d - 1) / 7 == n - 1;
}

// The holidays of the summer of the 2020 games, moved by law for 2020 and 2021 only.
const char16_t* summerOfGames(int y, int m, int d) {
    struct Moved {
        int y, m, d;
        const char16_t* name;
    };
    static constexpr std::array<Moved, 6> moved = {{
        {2020, 7, 23, u"海の日"},
        {2020, 7, 24, u"スポーツの日"},
        {2020, 8, 10, u"山の日"},
        {2021, 7, 22, u"海の日"},
        {2021, 7, 23, u"スポーツの日"},
        {2021, 8, 8, u"山の日"},
    }};
    for (const Moved& h : moved)
        if (h.y == y && h.m == m && h.d == d)
            return h.name;
    return nullptr;
}

const char16_t* winterHoliday(sys_days date, int y, int m, int d) {
    if (m == 1) {
        if (d == 1)
            return u"元日";
        // Before 2000 this is the 15th. From 2000 it is the second Monday, for example 2000-01-10.
        if (y < 2000 ? d == 15 : isNthMonday(date, d, 2))
            return u"成人の日";
        return nullptr;
    }
    if (m == 2) {
        if (d == 11 && y >= 1967)
            return u"建国記念の日";
        if (d == 23 && y >= 2020)
            return u"天皇誕生日";
        return nullptr;
    }
    // Only March reaches this point, because January and February return above.
    if (d == lawVernalEquinoxDay(y))
        return u"春分の日";
    return nullptr;
}

const char16_t* springHoliday(int y, int m, int d) {
    if (m == 4 && d == 29)
        return y <= 1988 ? u"天皇誕生日" : y <= 2006 ? u"みどりの日" : u"昭和の日";
    if (m != 5)
        return nullptr;
    if (d == 3)
        return u"憲法記念日";
    // Before 2007, 4 May has no name here. From late 1985 it still rests as 国民の休日, because it lies
    // between 3 and 5 May.
    if (d == 4 && y >= 2007)
        return u"みどりの日";
    if (d == 5)
        return u"こどもの日";
    return nullptr;
}

const char16_t* summerHoliday(sys_days date, int y, int m, int d) {
    // In these two years June to August are read only from the moved table. So 2020-07-20, the
    // third Monday, is no 海の日, and 11 August is no 山の日.
    if (y == 2020 || y == 2021)
        return summerOfGames(y, m, d);
    // There is no 海の日 before 1996. From 1996 to 2002 it is the 20th, and from 2003 the third
    // Monday.
    if (m == 7 && (y >= 2003 ? isNthMonday(date, d, 3) : y >= 1996 && d == 20))
        return u"海の日";
    if (m == 8 && y >= 2016 && d == 11)
        return u"山の日";
    return nullptr;
}

const char16_t* autumnHoliday(sys_days date, int y, int m, int d) {
    if (m == 9) {
        if (y >= 2003 ? isNthMonday(date, d, 3) : y >= 1966 && d == 15)
            return u"敬老の日";
        if (d == lawAutumnalEquinoxDay(y))
            return u"秋分の日";
        return nullptr;
    }
    if (m == 10) {
        if (y < 2000)
            return y >= 1966 && d == 10 ? u"体育の日" : nullptr;
        // From 2000 this is the second Monday. In 2020 and 2021 it is skipped, because the day
        // moved to July and is named from the summer table.
        if (!isNthMonday(date, d, 2) || y == 2020 || y == 2021)
            return nullptr;
        return y < 2020 ? u"体育の日" : u"スポーツの日";
    }
    if (m == 11) {
        if (d == 3)
            return u"文化の日";
        if (d == 23)
            return u"勤労感謝の日";
        return nullptr;
    }
    // Only December gets here, so this is 23 December from 1989 to 2018.
    if (d == 23 && y >= 1989 && y <= 2018)
        return u"天皇誕生日";
    return nullptr;
}

// A national holiday proper (国民の祝日), without the days the law rests on account of them.
const char16_t* nationalHoliday(sys_days date) {
    if (date < LawStart)
        return nullptr;
    for (const OneOff& h : OneOffs)
        if (h.date == date)
            return h.name;
    const year_month_day ymd{date};
    const int y = int(ymd.year());
    const int m = int(unsigned(ymd.month()));
    const int d = int(unsigned(ymd.day()));
    if (m <= 3)
        return winterHoliday(date, y, m, d);
    if (m <= 5)
        return springHoliday(y, m, d);
    if (m <= 8)
        return summerHoliday(date, y, m, d);
    return autumnHoliday(date, y, m, d);
}

// Until 2006 the Monday after a Sunday holiday rests; from 2007 the first day after it that is
// no national holiday.
bool isSubstitute(sys_days date) {
    // A holiday proper is never also a substitute day.
    if (date < SubstituteStart || nationalHoliday(date))
        return false;
    const sys_days before = date - std::chrono::days{1};
    // Before 2007 only the day just before counts. For example, 1973-04-30 rests because 4/29 was
    // a Sunday holiday.
    if (before < CascadingSubstituteStart)
        return isSunday(before) && nationalHoliday(before);
    // From 2007 this walks back through a run of holidays, and any Sunday in the run makes the
    // first free day rest. For example, on 2008-05-06 the walk passes 5/5 (Monday) and then 5/4
    // (Sunday), so it returns true.
    for (sys_days d = before; nationalHoliday(d); d -= std::chrono::days{1})
        if (isSunday(d))
            return true;
    return false;
}

// A weekday between two national holidays rests, unless it rests already.
bool isCitizensHoliday(sys_days date) {
    // Saturdays can qualify. Sundays, holidays proper and substitute days never do.
    if (date < CitizensHolidayStart || isSunday(date) || nationalHoliday(date) ||
        isSubstitute(date))
        return false;
    const std::chrono::days one{1};
    return nationalHoliday(date - one) && nationalHoliday(date + one);
}

} // namespace

const char16_t* lawHolidayName(int y, int m, int d) {
    const sys_days date = dateOf(y, unsigned(m), unsigned(d));
    // The order decides the name. A holiday name comes first, so a date that is both a holiday and
    // between two holidays keeps its own name.
    if (const char16_t* name = nationalHoliday(date))
        return name;
    if (isSubstitute(date))
        return u"振替休日";
    if (isCitizensHoliday(date))
        return u"国民の休日";
    return nullptr;
}

} // namespace core
