/*
 * Tests encodeCp932 and decodeCp932 against the mapping Windows uses for code page 932. Decoding
 * never fails here: a byte that does not start a valid character comes back as one character of
 * U+DC00 plus the byte value. Encoding turns that character back into the byte, so the bytes read
 * are the bytes written. Encoding can fail: it reports the first character it cannot write in
 * badChar and returns no bytes. A character found under two codes decodes to one text and is
 * written under the code the twoCodes rows expect.
 */
#include "platform/core/cp932.h"
#include "tests/support/suites.h"

#include <QTest>

using namespace platform;
using namespace Qt::Literals::StringLiterals;

class Cp932Test : public QObject {
    Q_OBJECT
private slots:
    void encodesAsWindows_data();
    void encodesAsWindows();
    void decodesAsWindows_data();
    void decodesAsWindows();
    void invalidBytesRoundTrip_data();
    void invalidBytesRoundTrip();
    void twoCodesWriteAsWindows_data();
    void twoCodesWriteAsWindows();
    void refusesUnmappable_data();
    void refusesUnmappable();
    void describesCharacters();
    void hugeLineRoundTrips();
};

void Cp932Test::encodesAsWindows_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<QByteArray>("bytes");
    // Backslash and tilde are written as their own ASCII bytes.
    QTest::newRow("ascii and backslash") << QStringLiteral("C:\\a~") << QByteArray("C:\\a~");
    QTest::newRow("wave dash ～") << QStringLiteral("～") << QByteArray("\x81\x60");
    QTest::newRow("circled ①") << QStringLiteral("①") << QByteArray("\x87\x40");
    QTest::newRow("roman Ⅰ") << QStringLiteral("Ⅰ") << QByteArray("\x87\x54");
    QTest::newRow("yen ￥") << QStringLiteral("￥") << QByteArray("\x81\x8F");
    QTest::newRow("kana and kanji")
        << QStringLiteral("ｱ日記") << QByteArray("\xB1\x93\xFA\x8B\x4C");
    QTest::newRow("IBM extension ⅰ") << QStringLiteral("ⅰ") << QByteArray("\xFA\x40");
    // Private-use characters have codes too, so U+E000 encodes instead of being refused.
    QTest::newRow("private use") << QString(QChar(0xE000)) << QByteArray("\xF0\x40");
    // What Linux input methods type, written as the Windows neighbours.
    QTest::newRow("〜 U+301C") << QStringLiteral("〜") << QByteArray("\x81\x60");
    QTest::newRow("− U+2212") << QStringLiteral("−") << QByteArray("\x81\x7C");
    QTest::newRow("— U+2014") << QStringLiteral("—") << QByteArray("\x81\x5C");
    QTest::newRow("‖ U+2016") << QStringLiteral("‖") << QByteArray("\x81\x61");
    QTest::newRow("¢ U+00A2") << QStringLiteral("¢") << QByteArray("\x81\x91");
    QTest::newRow("£ U+00A3") << QStringLiteral("£") << QByteArray("\x81\x92");
    QTest::newRow("¬ U+00AC") << QStringLiteral("¬") << QByteArray("\x81\xCA");
    QTest::newRow("¥ U+00A5") << QStringLiteral("¥") << QByteArray("\x81\x8F");
    QTest::newRow("‾ U+203E") << QStringLiteral("‾") << QByteArray("\x81\x50");
    // An empty text encodes to no bytes and still succeeds.
    QTest::newRow("empty") << QString() << QByteArray();
}

void Cp932Test::encodesAsWindows() {
    QFETCH(QString, text);
    QFETCH(QByteArray, bytes);
    const Cp932Encoded encoded = encodeCp932(text);
    // A badChar of 0 is how success shows, and every row here must encode.
    QCOMPARE(encoded.badChar, char32_t(0));
    QCOMPARE(encoded.bytes, bytes);
}

void Cp932Test::decodesAsWindows_data() {
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QString>("text");
    QTest::newRow("backslash stays") << QByteArray("\\~") << QStringLiteral("\\~");
    QTest::newRow("wave dash") << QByteArray("\x81\x60") << QStringLiteral("～");
    QTest::newRow("circled and roman") << QByteArray("\x87\x40\x87\x54") << QStringLiteral("①Ⅰ");
    QTest::newRow("yen") << QByteArray("\x81\x8F") << QStringLiteral("￥");
    QTest::newRow("NEC-selected IBM row") << QByteArray("\xED\x40") << QStringLiteral("纊");
    // Each half-width kana is a single byte, so two bytes give two characters.
    QTest::newRow("half-width kana") << QByteArray("\xA1\xDF") << QStringLiteral("｡ﾟ");
}

void Cp932Test::decodesAsWindows() {
    QFETCH(QByteArray, bytes);
    QFETCH(QString, text);
    QCOMPARE(decodeCp932(bytes), text);
}

void Cp932Test::invalidBytesRoundTrip_data() {
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QString>("text");
    // Builds the character an escaped byte decodes to; for 0xFF that is U+DCFF.
    const auto byte = [](char16_t b) { return QString(QChar(char16_t(0xDC00 + b))); };
    // A lead byte with no trail byte after it is escaped on its own.
    QTest::newRow("lead byte at end") << QByteArray("a\x81") << QStringLiteral("a") + byte(0x81);
    // The lead byte is escaped alone and CR and LF still decode as themselves, rather than CR
    // being taken as a trail byte.
    QTest::newRow("lead byte before CR")
        << QByteArray("\x81\r\n") << byte(0x81) + QStringLiteral("\r\n");
    QTest::newRow("0x80") << QByteArray("\x80") << byte(0x80);
    QTest::newRow("0xA0") << QByteArray("\xA0") << byte(0xA0);
    QTest::newRow("0xFD..0xFF") << QByteArray("\xFD\xFE\xFF")
                                << byte(0xFD) + byte(0xFE) + byte(0xFF);
    // A pair in an unassigned range is escaped byte by byte, giving two characters rather than
    // one.
    QTest::newRow("unassigned pair") << QByteArray("\x85\x40") << byte(0x85) + byte(0x40);
    // The escape sits between two good characters without disturbing either.
    QTest::newRow("between good text") << QByteArray("\x93\xFA\xFF\x8B\x4C")
                                       << QStringLiteral("日") + byte(0xFF) + QStringLiteral("記");
}

void Cp932Test::invalidBytesRoundTrip() {
    QFETCH(QByteArray, bytes);
    QFETCH(QString, text);
    QCOMPARE(decodeCp932(bytes), text);
    const Cp932Encoded encoded = encodeCp932(text);
    QCOMPARE(encoded.badChar, char32_t(0));
    // Encoding the escapes gives back exactly the bytes that were read.
    QCOMPARE(encoded.bytes, bytes);
}

// Code page 932 holds these characters under two codes each; a text cannot tell which one a
// file used, so the character is written under the code Windows writes and the text stays.
void Cp932Test::twoCodesWriteAsWindows_data() {
    QTest::addColumn<QByteArray>("read");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QByteArray>("written");
    QTest::newRow("NEC-selected IBM kanji")
        << QByteArray("\xED\x40") << QStringLiteral("纊") << QByteArray("\xFA\x5C");
    QTest::newRow("NEC-selected IBM ⅰ")
        << QByteArray("\xEE\xEF") << QStringLiteral("ⅰ") << QByteArray("\xFA\x40");
    QTest::newRow("NEC row 13 ≒") << QByteArray("\x87\x90") << QStringLiteral("≒")
                                  << QByteArray("\x81\xE0");
    QTest::newRow("IBM Ⅰ") << QByteArray("\xFA\x4A") << QStringLiteral("Ⅰ")
                           << QByteArray("\x87\x54");
    QTest::newRow("IBM ¬") << QByteArray("\xFA\x54") << QStringLiteral("￢")
                           << QByteArray("\x81\xCA");
    // The IBM code is rewritten while the escaped 0xFF after it goes back out as the raw byte.
    QTest::newRow("IBM ㈱ between text")
        << QByteArray("a\xFA\x58\xFF") << QStringLiteral("a㈱") + QChar(char16_t(0xDCFF))
        << QByteArray("a\x87\x8A\xFF");
}

void Cp932Test::twoCodesWriteAsWindows() {
    QFETCH(QByteArray, read);
    QFETCH(QString, text);
    QFETCH(QByteArray, written);
    QCOMPARE(decodeCp932(read), text);
    QCOMPARE(encodeCp932(text).bytes, written);
    // Decoding the written code gives the same text again, so a file settles after one read and
    // save.
    QCOMPARE(decodeCp932(written), text);
}

void Cp932Test::refusesUnmappable_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<uint>("bad");
    QTest::newRow("emoji") << QStringLiteral("メモ😀") << 0x1F600u;
    // U+1F400 in UTF-16 is D83D DC00; the low half falls in the range used for escaped bytes,
    // where it would be byte 0x00, yet the pair must be read as one emoji and refused as a whole.
    QTest::newRow("emoji pair made of a byte-surrogate low half")
        << QString::fromUcs4(U"\U0001F400") << 0x1F400u;
    QTest::newRow("hangul") << QStringLiteral("a한") << uint(0xD55C);
    // An unpaired high surrogate is reported as itself.
    QTest::newRow("lone high surrogate") << QString(QChar(char16_t(0xD83D))) << 0xD83Du;
    // A character with no Windows neighbour is refused rather than replaced.
    QTest::newRow("no fallback for ¦") << QStringLiteral("¦") << 0xA6u;
}

void Cp932Test::refusesUnmappable() {
    QFETCH(QString, text);
    QFETCH(uint, bad);
    const Cp932Encoded encoded = encodeCp932(text);
    QCOMPARE(uint(encoded.badChar), bad);
    QVERIFY(!encoded.ok());
    // A failed encode returns no partial bytes, even when good text came before the bad character.
    QVERIFY(encoded.bytes.isEmpty());
}

void Cp932Test::describesCharacters() {
    QCOMPARE(describeChar(U'😀'), QStringLiteral("「😀」(U+1F600)"));
    // The code point is shown in uppercase hex padded to at least four digits.
    QCOMPARE(describeChar(U'a'), QStringLiteral("「a」(U+0061)"));
}

// A 10 MB line with a stray byte in every few: a decoder that went back over what it had
// read would not finish within the test's time limit.
void Cp932Test::hugeLineRoundTrips() {
    QByteArray bytes;
    bytes.reserve(10'000'000);
    // The 9-byte pattern is the between-good-text row followed by a space and abc; it is appended
    // 1,111,112 times, giving 10,000,008 bytes.
    while (bytes.size() < 10'000'000)
        bytes += "\x93\xFA\x8B\x4C\xFF abc";
    const QString text = decodeCp932(bytes);
    // The whole text must encode back to the input byte for byte, escapes included.
    QCOMPARE(encodeCp932(text).bytes, bytes);
}

REGISTER_SUITE(Cp932Test);
#include "test_cp932.moc"
