#pragma once

#include <QByteArray>
#include <QString>
#include <QStringView>

namespace platform {

// Shift-JIS as Windows writes it (code page 932, "windows-31j").
//
// Decoding never fails: a byte that is not valid code page 932 comes back as the lone
// surrogate U+DC00 + byte, and encoding turns such a surrogate back into the same byte,
// so a damaged file is never made worse by reading and writing it again. A character code
// page 932 holds under two codes (纊 as ED 40 and FA 5C, ≒ as 87 90 and 81 E0, and the other
// NEC and IBM duplicates) reads as that character from either and is written under the code
// Windows writes; every other byte comes back as it was.
QString decodeCp932(QByteArrayView bytes);

struct Cp932Encoded {
    QByteArray bytes;
    // The first character code page 932 cannot hold; 0 when the whole text was encoded.
    char32_t badChar = 0;
    bool ok() const { return badChar == 0; }
};

// Characters that Linux input methods type but code page 932 holds under another code point
// (〜 U+301C, − U+2212, — U+2014, ‖ U+2016, ¢ £ ¬ ¥ ‾) are written as that code point.
Cp932Encoded encodeCp932(QStringView text);

// "「😀」(U+1F600)": how messages name a character that cannot be saved.
QString describeChar(char32_t c);

} // namespace platform
