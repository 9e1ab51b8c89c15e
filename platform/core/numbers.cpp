#include "platform/core/numbers.h"

#include <charconv>
#include <cmath>
#include <limits>
#include <string>

namespace platform {
namespace {

bool isDigit(QChar c) {
    return c >= QLatin1Char('0') && c <= QLatin1Char('9');
}
bool isBlank(QChar c) {
    return c == QLatin1Char(' ') || c == QLatin1Char('\t');
}

// The number at the start of `text`; `stop` is set to where its characters end.
std::optional<double> scanNumber(QStringView text, qsizetype& stop) {
    qsizetype i = 0;
    while (i < text.size() && isBlank(text[i]))
        ++i;
    std::string digits;
    bool negative = false;
    if (i < text.size() && (text[i] == QLatin1Char('-') || text[i] == QLatin1Char('+')))
        negative = text[i++] == QLatin1Char('-');
    bool sawDigit = false;
    bool sawPoint = false;
    for (; i < text.size(); ++i) {
        const QChar c = text[i];
        if (isDigit(c)) {
            sawDigit = true;
        } else if (c == QLatin1Char('.') && !sawPoint) {
            sawPoint = true;
        } else {
            break;
        }
        digits += char(c.unicode());
    }
    stop = i;
    if (!sawDigit)
        return std::nullopt;
    double value = 0;
    const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), value);
    if (error == std::errc::result_out_of_range)
        value = std::numeric_limits<double>::infinity();
    else if (error != std::errc())
        return std::nullopt;
    return negative ? -value : value;
}

std::optional<qint16> int16Of(std::optional<double> number) {
    if (!number)
        return std::nullopt;
    const double rounded = roundHalfEven(*number);
    if (!(rounded >= std::numeric_limits<qint16>::min() &&
          rounded <= std::numeric_limits<qint16>::max()))
        return std::nullopt;
    return static_cast<qint16>(rounded);
}

} // namespace

std::optional<double> numberAtStart(QStringView text) {
    qsizetype stop = 0;
    return scanNumber(text, stop);
}

// Worked out in whole numbers, without the maths library, which a release build (built for
// size) would call and a start would map a page of for it.
double roundHalfEven(double value) {
    // From 2^52 on, a double holds no fraction; below it, its whole part fits in 64 bits.
    if (!(std::abs(value) < 0x1p52))
        return value;
    const auto whole = static_cast<qint64>(value); // toward zero
    const double fraction = value - double(whole); // exact
    const double away = fraction < 0 ? -1.0 : 1.0;
    const double size = std::abs(fraction);
    if (size < 0.5 || (size == 0.5 && whole % 2 == 0))
        return double(whole);
    return double(whole) + away;
}

std::optional<qint16> int16AtStart(QStringView text) {
    return int16Of(numberAtStart(text));
}

qint16 int16AtStartOrZero(QStringView text) {
    return int16AtStart(text).value_or(0);
}

std::optional<qint16> int16WholeText(QStringView text) {
    qsizetype stop = 0;
    const std::optional<double> number = scanNumber(text, stop);
    for (; stop < text.size(); ++stop) {
        if (!isBlank(text[stop]))
            return std::nullopt;
    }
    return int16Of(number);
}

QString decimalText(qint64 value) {
    return QString::number(value);
}

QString printedNumber(double value) {
    if (value == 0)
        value = 0; // no "-0"
    // Seven significant digits, as the single-precision numbers of the file formats print.
    QString text = QString::number(value, 'g', 7).toUpper();
    if (!text.startsWith(QLatin1Char('-')))
        text.prepend(QLatin1Char(' '));
    return text;
}

} // namespace platform
