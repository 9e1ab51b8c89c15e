// The code page 932 layer: decoding and encoding again gives back the very bytes, except
// where code page 932 holds one character under two codes (the NEC-selected IBM extensions
// and the rows that repeat ≒ ≡ ∫ √ ⊥ ∠ ∵ ∩ ∪ Ⅰ..Ⅹ ¬ ㈱ № ℡): such a character is written under
// the code Windows writes for it, and the text stays the same.
#include "fuzz/round_trip.h"

#include "platform/core/cp932.h"

#include <QHash>

namespace {

bool isLeadByte(uchar b) {
    return (b >= 0x81 && b <= 0x9F) || (b >= 0xE0 && b <= 0xFC);
}

bool isTrailByte(uchar b) {
    return (b >= 0x40 && b <= 0x7E) || (b >= 0x80 && b <= 0xFC);
}

// Every two-byte code that the layer writes under another code, with that code, asked of
// the layer itself.
QHash<QByteArray, QByteArray> rewrittenCodes() {
    QHash<QByteArray, QByteArray> codes;
    for (int lead = 0x81; lead <= 0xFC; ++lead) {
        for (int trail = 0x40; trail <= 0xFC; ++trail) {
            const char pair[] = {char(lead), char(trail)};
            const QByteArray code(pair, 2);
            const QString text = platform::decodeCp932(code);
            const platform::Cp932Encoded encoded = platform::encodeCp932(text);
            if (text.size() == 1 && encoded.ok() && encoded.bytes != code)
                codes.insert(code, encoded.bytes);
        }
    }
    return codes;
}

// The bytes with every two-byte code that is written under another code replaced by it.
QByteArray asWritten(const QByteArray& bytes) {
    static const QHash<QByteArray, QByteArray> codes = rewrittenCodes();
    QByteArray written;
    written.reserve(bytes.size());
    for (qsizetype i = 0; i < bytes.size(); ++i) {
        const auto b = uchar(bytes[i]);
        if (isLeadByte(b) && i + 1 < bytes.size() && isTrailByte(uchar(bytes[i + 1]))) {
            const QByteArray code = bytes.mid(i, 2);
            written += codes.value(code, code);
            ++i;
        } else {
            written += char(b);
        }
    }
    return written;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const QByteArray bytes = fuzz::bytesOf(data, size);
    const QString text = platform::decodeCp932(bytes);
    const platform::Cp932Encoded encoded = platform::encodeCp932(text);
    fuzz::require(encoded.ok(), "a decoded text could not be encoded");
    fuzz::require(encoded.bytes == asWritten(bytes), "decoding and encoding changed the bytes");
    fuzz::require(platform::decodeCp932(encoded.bytes) == text, "the text changed when written");
    return 0;
}
