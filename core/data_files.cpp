#include "core/data_files.h"

#include <QString>

#include <algorithm>

namespace core {

namespace {

bool asciiDigits(QStringView text) {
    return std::all_of(text.begin(), text.end(), [](QChar c) { return c >= u'0' && c <= u'9'; });
}

// prefix, a year of three or four digits, two digits from `lowest` to `highest`, suffix.
bool numberedName(QStringView name, QStringView prefix, QStringView suffix, int lowest,
                  int highest) {
    if (!name.startsWith(prefix) || !name.endsWith(suffix))
        return false;
    const QStringView digits =
        name.sliced(prefix.size(), name.size() - prefix.size() - suffix.size());
    if (digits.size() < 5 || digits.size() > 6 || !asciiDigits(digits))
        return false;
    const int number = digits.right(2).toInt();
    return number >= lowest && number <= highest;
}

} // namespace

// Matched by hand rather than with a regular expression: the check runs at every start, and
// compiling a pattern there costs more memory than the rest of the check.
bool isDataFileName(QStringView name) {
    for (QStringView fixed : {u"VELDOR.DEF", u"DAYCAL.DEF", u"Dummy.DEF", u"TABSLIP.DEF"}) {
        if (name == fixed)
            return true;
    }
    return numberedName(name, u"", u".CAL", 1, 12) || numberedName(name, u"VD", u".BMP", 1, 21);
}

} // namespace core
