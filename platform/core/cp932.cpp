#include "platform/core/cp932.h"

#include <unicode/ucnv.h>

#include <memory>

namespace platform {
namespace {

struct ConverterCloser {
    void operator()(UConverter* c) const { ucnv_close(c); }
};
using Converter = std::unique_ptr<UConverter, ConverterCloser>;

// ICU's "windows-31j" (ibm-943_P15A-2003) maps ～ ① Ⅰ ￥ and "\" as Windows does. Stop
// callbacks in both directions: invalid input is handled here, never replaced by ICU.
Converter openCp932() {
    UErrorCode status = U_ZERO_ERROR;
    Converter c(ucnv_open("windows-31j", &status));
    if (U_FAILURE(status) || !c)
        qFatal("ICU has no windows-31j converter");
    ucnv_setToUCallBack(c.get(), UCNV_TO_U_CALLBACK_STOP, nullptr, nullptr, nullptr, &status);
    ucnv_setFromUCallBack(c.get(), UCNV_FROM_U_CALLBACK_STOP, nullptr, nullptr, nullptr, &status);
    ucnv_setFallback(c.get(), false);
    return c;
}

// Opening a converter costs more than converting a line, and files are written a line at a
// time: each thread keeps one, reset before every use.
UConverter* cp932Converter() {
    thread_local const Converter c = openCp932();
    ucnv_reset(c.get());
    return c.get();
}

constexpr char16_t ByteSurrogateBase = 0xDC00;

bool isByteSurrogate(char16_t u) {
    return u >= 0xDC00 && u <= 0xDCFF;
}

// Code points Linux input methods produce where code page 932 has a neighbour.
char16_t windowsCodePoint(char16_t u) {
    switch (u) {
    case 0x301C:
        return 0xFF5E; // 〜 → ～
    case 0x2212:
        return 0xFF0D; // − → －
    case 0x2014:
        return 0x2015; // — → ―
    case 0x2016:
        return 0x2225; // ‖ → ∥
    case 0x00A2:
        return 0xFFE0; // ¢
    case 0x00A3:
        return 0xFFE1; // £
    case 0x00AC:
        return 0xFFE2; // ¬
    case 0x00A5:
        return 0xFFE5; // ¥
    case 0x203E:
        return 0xFFE3; // ‾
    default:
        return u;
    }
}

// The character ICU refused, joined with its low half when it is the start of a pair.
char32_t refusedChar(UConverter* c) {
    UChar units[4];
    int8_t len = sizeof units / sizeof units[0];
    UErrorCode status = U_ZERO_ERROR;
    ucnv_getInvalidUChars(c, units, &len, &status);
    if (U_FAILURE(status) || len <= 0)
        return 0xFFFD;
    if (len >= 2 && QChar::isHighSurrogate(units[0]) && QChar::isLowSurrogate(units[1]))
        return QChar::surrogateToUcs4(units[0], units[1]);
    return units[0];
}

// Encodes a run without byte surrogates; returns the refused character or 0.
char32_t encodeRun(UConverter* c, const char16_t* begin, const char16_t* end, QByteArray& out) {
    const qsizetype start = out.size();
    // Two bytes per unit at most; the run is converted in one call.
    out.resize(start + 2 * (end - begin) + 8);
    char* target = out.data() + start;
    const UChar* source = begin;
    UErrorCode status = U_ZERO_ERROR;
    ucnv_fromUnicode(c, &target, out.data() + out.size(), &source, end, nullptr, true, &status);
    out.resize(target - out.data());
    if (U_FAILURE(status))
        return refusedChar(c);
    return 0;
}

} // namespace

QString decodeCp932(QByteArrayView bytes) {
    UConverter* const c = cp932Converter();
    // One UTF-16 unit per byte at most, byte surrogates included.
    std::u16string out(bytes.size() + 16, u'\0');
    qsizetype written = 0;
    const char* source = bytes.data();
    const char* const sourceEnd = source + bytes.size();
    for (;;) {
        auto* target = reinterpret_cast<UChar*>(out.data() + written);
        UErrorCode status = U_ZERO_ERROR;
        ucnv_toUnicode(c, &target, reinterpret_cast<UChar*>(out.data() + out.size()), &source,
                       sourceEnd, nullptr, true, &status);
        written = target - reinterpret_cast<UChar*>(out.data());
        if (status == U_BUFFER_OVERFLOW_ERROR) {
            out.resize(out.size() * 2);
            continue;
        }
        if (!U_FAILURE(status))
            break;
        char invalid[8];
        int8_t len = sizeof invalid;
        UErrorCode invalidStatus = U_ZERO_ERROR;
        ucnv_getInvalidChars(c, invalid, &len, &invalidStatus);
        if (U_FAILURE(invalidStatus) || len <= 0) {
            // Not expected from ICU; keep moving so a damaged file never stalls the reader.
            if (source >= sourceEnd)
                break;
            len = 1;
            invalid[0] = *source++;
        }
        if (written + len > qsizetype(out.size()))
            out.resize(out.size() * 2 + len);
        for (int i = 0; i < len; ++i)
            out[written++] = char16_t(ByteSurrogateBase + static_cast<unsigned char>(invalid[i]));
    }
    out.resize(written);
    return QString::fromUtf16(out.data(), written);
}

Cp932Encoded encodeCp932(QStringView text) {
    UConverter* const c = cp932Converter();
    std::u16string mapped(text.size(), u'\0');
    for (qsizetype i = 0; i < text.size(); ++i)
        mapped[i] = windowsCodePoint(text[i].unicode());

    Cp932Encoded result;
    result.bytes.reserve(text.size() * 2);
    const char16_t* const data = mapped.data();
    const qsizetype size = qsizetype(mapped.size());
    qsizetype runStart = 0;
    for (qsizetype i = 0; i <= size; ++i) {
        const bool byteSurrogate = i < size && isByteSurrogate(data[i]) &&
                                   (i == 0 || !QChar::isHighSurrogate(data[i - 1]));
        if (i < size && !byteSurrogate)
            continue;
        if (runStart < i) {
            result.badChar = encodeRun(c, data + runStart, data + i, result.bytes);
            if (!result.ok()) {
                result.bytes.clear();
                return result;
            }
        }
        if (byteSurrogate)
            result.bytes.append(static_cast<char>(data[i] - ByteSurrogateBase));
        runStart = i + 1;
    }
    return result;
}

QString describeChar(char32_t c) {
    const QString hex = QString::number(static_cast<uint>(c), 16).toUpper();
    return QStringLiteral("「%1」(U+%2)")
        .arg(QString::fromUcs4(&c, 1), hex.rightJustified(4, QLatin1Char('0')));
}

} // namespace platform
