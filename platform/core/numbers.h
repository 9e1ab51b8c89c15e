#pragma once

#include <QString>
#include <QStringView>

#include <optional>

namespace platform {

// The number at the start of a text: leading blanks skipped, an optional sign, digits and an
// optional fraction; reading stops at the first other character. nullopt when there is none.
std::optional<double> numberAtStart(QStringView text);

// Rounds to the nearest whole number, halves to the even neighbour (2.5 -> 2, 3.5 -> 4).
double roundHalfEven(double value);

// The number at the start of a text rounded half-to-even into 16 bits; nullopt when there is
// no number or it does not fit.
std::optional<qint16> int16AtStart(QStringView text);

// The number at the start rounded half-to-even, 0 when there is none or it does not fit.
qint16 int16AtStartOrZero(QStringView text);

// A text that is one number and nothing else but blanks around it, rounded half-to-even into
// 16 bits; nullopt for anything else ("2000x", "1e2", "1,5") or a number that does not fit.
std::optional<qint16> int16WholeText(QStringView text);

// Decimal text: a minus sign for negatives, no blank, sign or leading zero otherwise.
QString decimalText(qint64 value);

// The printed form of a number: one leading blank for 0 and above, a minus sign otherwise;
// fractions with up to seven significant digits and no trailing zeros (" 2000", "-1",
// " 2.777778").
QString printedNumber(double value);

} // namespace platform
