#include "core/holidays.h"

#include <cmath>

namespace core {

namespace {

int equinoxDay(double constant, int year) {
    const double c = year - 1980;
    return int(std::floor(constant + 0.242194 * c - std::floor(c / 4)));
}

bool isMonday(int firstWeekday, int day) {
    return (day + firstWeekday - 1) % 7 == 2;
}

// The diary-form name of a day, empty on other days.
QString holidayName(int year, int month, int firstWeekday, int day) {
    switch (month) {
    case 1:
        if (day == 1)
            return QStringLiteral("元旦");
        if (year < 2000 && day == 15)
            return QStringLiteral("成人の日");
        break;
    case 2:
        if (day == 11)
            return QStringLiteral("建国記念日");
        break;
    case 3:
        if (day == vernalEquinoxDay(year))
            return QStringLiteral("春分の日");
        break;
    case 4:
        if (day == 29)
            return QStringLiteral("緑の日");
        break;
    case 5:
        if (day == 3)
            return QStringLiteral("憲法記念日");
        if (day == 5)
            return QStringLiteral("子供の日");
        break;
    case 7:
        if (day == 20)
            return QStringLiteral("海の日");
        break;
    case 9:
        if (day == 15)
            return QStringLiteral("敬老の日");
        if (day == autumnalEquinoxDay(year))
            return QStringLiteral("秋分の日");
        break;
    case 10:
        if (year < 2000 && day == 10)
            return QStringLiteral("体育の日");
        break;
    case 11:
        if (day == 3)
            return QStringLiteral("文化の日");
        if (day == 23)
            return QStringLiteral("勤労感謝の日");
        break;
    case 12:
        if (day == 23)
            return QStringLiteral("天皇誕生日");
        break;
    default:
        break;
    }
    const bool secondMonday = day >= 8 && day <= 14 && isMonday(firstWeekday, day);
    if (year >= 2000 && secondMonday) {
        if (month == 1)
            return QStringLiteral("成人の日");
        if (month == 10)
            return QStringLiteral("体育の日");
    }
    return {};
}

} // namespace

int vernalEquinoxDay(int year) {
    return equinoxDay(20.8431, year);
}

int autumnalEquinoxDay(int year) {
    return equinoxDay(23.2488, year);
}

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

QString holidayNameDiary(int year, int month, int firstWeekday, int day) {
    return holidayName(year, month, firstWeekday, day);
}

QString holidayNameSchedule(int year, int month, int firstWeekday, int day) {
    const QString name = holidayName(year, month, firstWeekday, day);
    return name.isEmpty() ? name : QLatin1Char('(') + name + QLatin1Char(')');
}

} // namespace core
