/*
 * Turns a Day into the Japanese text the program shows: a one-line summary joined by spaces and a
 * tooltip of several lines, both built from the name tables and the day's fields in a fixed order.
 */
#include "almanac/almanac_text.h"

#include <QStringList>

namespace almanac {

namespace {

QString name(const char16_t* text) {
    return QString::fromUtf16(text);
}

QStringList seasonalNames(const Day& day) {
    QStringList names;
    for (SeasonalDay seasonal : day.seasonal)
        names << name(seasonalDayName(seasonal));
    return names;
}

// The moment's hour and minute; the seconds are dropped, as almanacs print them.
QString clockText(JstSeconds moment) {
    // The time since the day's midnight gives the clock; hours stay unpadded and minutes take two
    // digits, so 9 h 5 min prints 9:05.
    const std::chrono::hh_mm_ss time(moment - std::chrono::floor<std::chrono::days>(moment));
    return QStringLiteral("%1:%2")
        .arg(time.hours().count())
        .arg(time.minutes().count(), 2, 10, QLatin1Char('0'));
}

} // namespace

QString lunarDateText(const LunarDate& date) {
    return QStringLiteral("旧暦 %1%2月%3日")
        .arg(date.leap ? QStringLiteral("閏") : QString())
        .arg(date.month)
        .arg(date.day);
}

QString shortText(const Day& day) {
    QStringList parts{name(rokuyoName(day.rokuyo))};
    if (day.term)
        parts << name(solarTermName(day.term->term));
    parts << seasonalNames(day);
    return parts.join(QLatin1Char(' '));
}

QString tooltipText(const Day& day, const QString& holiday) {
    QStringList lines;
    // An empty holiday leaves no blank first line.
    if (!holiday.isEmpty())
        lines << holiday;
    lines << lunarDateText(day.lunar);
    lines << QStringLiteral("六曜 ") + name(rokuyoName(day.rokuyo));
    if (day.term) {
        lines << QStringLiteral("節気 ") + name(solarTermName(day.term->term)) + QLatin1Char(' ') +
                     clockText(day.term->moment);
    }
    // The seasonal days share one line, joined by ・, and the line is left out when there are none.
    if (!day.seasonal.empty())
        lines << QStringLiteral("雑節 ") + seasonalNames(day).join(QStringLiteral("・"));
    return lines.join(QLatin1Char('\n'));
}

} // namespace almanac
