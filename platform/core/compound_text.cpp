/*
 * Decodes compound text: escape sequences designate a character set to the left (GL) or right (GR)
 * byte half, and each byte is read in the set of its half. Single-byte characters are appended
 * directly. Consecutive double-byte characters of one set are gathered into a run and decoded
 * together as EUC. A UTF-8 segment is decoded between its own escape brackets. Any malformed
 * sequence, unknown designation, forbidden control byte or undecodable run makes the whole result
 * nullopt.
 */
#include "platform/core/compound_text.h"

#include <QStringDecoder>

#include <unicode/ucnv.h>

#include <cstring>

namespace platform {
namespace {

// The character sets a compound text segment may be in.
enum class Charset { Ascii, JisRoman, Latin1Right, Kana, Jis0208, Gb2312, Ksc5601 };

bool isDoubleByte(Charset set) {
    return set == Charset::Jis0208 || set == Charset::Gb2312 || set == Charset::Ksc5601;
}

// Double-byte sets are decoded as their EUC forms, which put both bytes in the right half.
const char* eucName(Charset set) {
    switch (set) {
    case Charset::Jis0208:
        return "EUC-JP";
    case Charset::Gb2312:
        return "EUC-CN";
    default:
        return "EUC-KR";
    }
}

std::optional<QString> decodeEuc(Charset set, const QByteArray& bytes) {
    UErrorCode status = U_ZERO_ERROR;
    UConverter* converter = ucnv_open(eucName(set), &status);
    if (U_FAILURE(status))
        return std::nullopt;
    // The stop callback makes invalid bytes fail the conversion rather than be substituted.
    ucnv_setToUCallBack(converter, UCNV_TO_U_CALLBACK_STOP, nullptr, nullptr, nullptr, &status);
    QString text(bytes.size(), Qt::Uninitialized);
    const int length =
        ucnv_toUChars(converter, reinterpret_cast<UChar*>(text.data()), int(text.size()),
                      bytes.constData(), int(bytes.size()), &status);
    ucnv_close(converter);
    if (U_FAILURE(status))
        return std::nullopt;
    // The buffer was sized to the byte count; it is cut to the units actually produced.
    text.truncate(length);
    return text;
}

// Which set an escape sequence designates, and whether to the left (GL) or right (GR) half.
struct Designation {
    Charset set;
    bool right;
};

// The sequence compared is the bytes after ESC up to and including the final byte.
std::optional<Designation> designation(QByteArrayView sequence) {
    static const struct {
        const char* bytes;
        Designation designation;
    } table[] = {
        {"(B", {Charset::Ascii, false}},      {"(J", {Charset::JisRoman, false}},
        {"(I", {Charset::Kana, false}},       {")I", {Charset::Kana, true}},
        {"-A", {Charset::Latin1Right, true}}, {"$(B", {Charset::Jis0208, false}},
        {"$)B", {Charset::Jis0208, true}},    {"$(A", {Charset::Gb2312, false}},
        {"$)A", {Charset::Gb2312, true}},     {"$(C", {Charset::Ksc5601, false}},
        {"$)C", {Charset::Ksc5601, true}},
    };
    for (const auto& entry : table) {
        if (sequence == QByteArrayView(entry.bytes))
            return entry.designation;
    }
    return std::nullopt;
}

char16_t singleByte(Charset set, uchar byte) {
    // Only the low seven bits are used, so a byte means the same character in either half. For
    // Kana, 0x21 and 0xA1 both give U+FF61.
    const uchar low = byte & 0x7F;
    switch (set) {
    case Charset::JisRoman:
        if (low == 0x5C)
            return u'¥';
        return low == 0x7E ? u'‾' : low;
    case Charset::Latin1Right:
        // Latin-1 needs the high bit, so 0xE9 gives U+00E9.
        return byte | 0x80;
    case Charset::Kana:
        return char16_t(0xFF61 + (low - 0x21));
    default:
        return low;
    }
}

class CompoundTextDecoder {
public:
    std::optional<QString> decode(QByteArrayView bytes) {
        for (qsizetype i = 0; i < bytes.size();) {
            const auto step = bytes[i] == '\x1b' ? escape(bytes, i) : character(bytes, i);
            if (!step)
                return std::nullopt;
            i = *step;
        }
        if (!flush())
            return std::nullopt;
        return text_;
    }

private:
    // Returns where the text goes on after the escape sequence at `at`.
    std::optional<qsizetype> escape(QByteArrayView bytes, qsizetype at) {
        // Intermediate bytes 0x20..0x2F are skipped and `end` lands on the final byte. For ESC $ )
        // B, `sequence` is "$)B". A sequence with no final byte fails.
        qsizetype end = at + 1;
        while (end < bytes.size() && uchar(bytes[end]) >= 0x20 && uchar(bytes[end]) <= 0x2F)
            ++end;
        if (end >= bytes.size())
            return std::nullopt;
        const QByteArrayView sequence = bytes.sliced(at + 1, end - at);
        if (sequence == QByteArrayView("%G"))
            return utf8Segment(bytes, end + 1);
        const std::optional<Designation> d = designation(sequence);
        // The pending run is decoded before the designation changes, so it keeps its own set.
        if (!d || !flush())
            return std::nullopt;
        (d->right ? right_ : left_) = d->set;
        return end + 1;
    }

    std::optional<qsizetype> utf8Segment(QByteArrayView bytes, qsizetype from) {
        // The UTF-8 segment runs to the next ESC % @ and is decoded as one piece; if that
        // terminator is missing, decoding fails.
        const qsizetype end = bytes.indexOf(QByteArrayView("\x1b%@"), from);
        if (end < 0 || !flush())
            return std::nullopt;
        const std::optional<QString> segment = decodeUtf8(bytes.sliced(from, end - from));
        if (!segment)
            return std::nullopt;
        text_ += *segment;
        return end + 3;
    }

    std::optional<qsizetype> character(QByteArrayView bytes, qsizetype at) {
        const uchar byte = bytes[at];
        // Tab and newline are the only control bytes taken.
        if (byte == '\t' || byte == '\n') {
            if (!flush())
                return std::nullopt;
            text_ += QChar(char16_t(byte));
            return at + 1;
        }
        // Other controls, C1 included (direction changes), are not taken.
        if (byte < 0x20 || (byte >= 0x7F && byte < 0xA0) || byte == 0xFF)
            return std::nullopt;
        // The byte's high bit chooses between the right set and the left set.
        const Charset set = byte >= 0x80 ? right_ : left_;
        if (!isDoubleByte(set)) {
            if (!flush())
                return std::nullopt;
            text_ += QChar(singleByte(set, byte));
            return at + 1;
        }
        // A first byte with no second byte after it fails.
        if (at + 1 >= bytes.size())
            return std::nullopt;
        // A set change flushes the run first. Both bytes are forced into the right half for EUC,
        // so after ESC $ ( B, the bytes 0x30 0x21 enter the run as 0xB0 0xA1.
        if (set != runSet_ && !flush())
            return std::nullopt;
        runSet_ = set;
        run_.append(char(byte | 0x80));
        run_.append(char(uchar(bytes[at + 1]) | 0x80));
        return at + 2;
    }

    // An empty run succeeds. The run is cleared even when decoding fails.
    bool flush() {
        if (run_.isEmpty())
            return true;
        const std::optional<QString> decoded = decodeEuc(runSet_, run_);
        run_.clear();
        if (!decoded)
            return false;
        text_ += *decoded;
        return true;
    }

    // The defaults are ASCII on the left and Latin-1 on the right, until an escape designates
    // another set.
    Charset left_ = Charset::Ascii;
    Charset right_ = Charset::Latin1Right;
    QByteArray run_; // double-byte characters waiting to be decoded together
    Charset runSet_ = Charset::Ascii;
    QString text_;
};

} // namespace

std::optional<QString> decodeUtf8(QByteArrayView bytes) {
    // Stateless means no partial sequence carries over; invalid or truncated UTF-8 gives nullopt.
    QStringDecoder decoder(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    QString text = decoder(bytes);
    if (decoder.hasError())
        return std::nullopt;
    return text;
}

std::optional<QString> decodeCompoundText(QByteArrayView bytes) {
    // A new decoder per call means no designation or run leaks from one text to the next.
    return CompoundTextDecoder().decode(bytes);
}

} // namespace platform
