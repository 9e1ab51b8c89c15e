/*
 * Table-driven checks of the number helpers: numberAtStart reads a decimal number after leading
 * blanks and ignores what follows, roundHalfEven rounds ties to the even neighbour, int16AtStart
 * and int16WholeText turn text into a rounded qint16, printedNumber and decimalText format
 * numbers, and toQColor and fromQColor convert VbColor values. Each data slot fills a table whose
 * rows the matching test slot runs one at a time.
 */
#include "platform/core/numbers.h"
#include "platform/widgets/vbcolor_qt.h"
#include "tests/support/suites.h"

#include <QGuiApplication>
#include <QPalette>
#include <QTest>

#include <cmath>

using namespace platform;

// Registers the optional types so they can serve as QTest data column types.
Q_DECLARE_METATYPE(std::optional<double>)
Q_DECLARE_METATYPE(std::optional<qint16>)

class NumbersTest : public QObject {
    Q_OBJECT
private slots:
    void numberAtStart_data();
    void numberAtStart();
    void roundsHalfToEven_data();
    void roundsHalfToEven();
    void int16AtStart_data();
    void int16AtStart();
    void int16WholeText_data();
    void int16WholeText();
    void printedNumber_data();
    void printedNumber();
    void decimalText();
    void vbColorConversions();
};

void NumbersTest::numberAtStart_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<std::optional<double>>("number");
    const std::optional<double> none;
    QTest::newRow("plain") << QStringLiteral("5") << std::optional(5.0);
    QTest::newRow("leading blanks") << QStringLiteral("  \t 12") << std::optional(12.0);
    QTest::newRow("printed form") << QStringLiteral(" 2000") << std::optional(2000.0);
    QTest::newRow("negative") << QStringLiteral("-18") << std::optional(-18.0);
    QTest::newRow("plus") << QStringLiteral("+7") << std::optional(7.0);
    QTest::newRow("fraction") << QStringLiteral(" 2.75abc") << std::optional(2.75);
    QTest::newRow("bare fraction") << QStringLiteral(".5") << std::optional(0.5);
    QTest::newRow("stops at text") << QStringLiteral("12月") << std::optional(12.0);
    // Reading stops at the first character that cannot continue the number: a second point, an e,
    // or a blank after digits.
    QTest::newRow("second point stops") << QStringLiteral("1.2.3") << std::optional(1.2);
    QTest::newRow("no exponent") << QStringLiteral("1e3") << std::optional(1.0);
    QTest::newRow("blank inside stops") << QStringLiteral("1 2") << std::optional(1.0);
    QTest::newRow("empty") << QString() << none;
    QTest::newRow("blanks only") << QStringLiteral("   ") << none;
    QTest::newRow("sign only") << QStringLiteral("-") << none;
    QTest::newRow("point only") << QStringLiteral(".") << none;
    QTest::newRow("word") << QStringLiteral("N") << none;
    // Only ASCII digits count: full-width digits and an unpaired surrogate unit give no number.
    QTest::newRow("full-width digits are text") << QStringLiteral("１２") << none;
    QTest::newRow("garbage surrogate") << QString(QChar(char16_t(0xDC81))) << none;
}

void NumbersTest::numberAtStart() {
    QFETCH(QString, text);
    QFETCH(std::optional<double>, number);
    QCOMPARE(platform::numberAtStart(text), number);
}

void NumbersTest::roundsHalfToEven_data() {
    QTest::addColumn<double>("value");
    QTest::addColumn<double>("rounded");
    // Ties go to the even neighbour for both signs, 2.5 to 2 and 3.5 to 4, while anything off the
    // half rounds to the nearest.
    QTest::newRow("2.5") << 2.5 << 2.0;
    QTest::newRow("3.5") << 3.5 << 4.0;
    QTest::newRow("0.5") << 0.5 << 0.0;
    QTest::newRow("1.5") << 1.5 << 2.0;
    QTest::newRow("-2.5") << -2.5 << -2.0;
    QTest::newRow("-3.5") << -3.5 << -4.0;
    QTest::newRow("2.4999") << 2.4999 << 2.0;
    QTest::newRow("2.5001") << 2.5001 << 3.0;
    QTest::newRow("-0.6") << -0.6 << -1.0;
    QTest::newRow("whole") << 7.0 << 7.0;
    QTest::newRow("-0.5") << -0.5 << 0.0;
    QTest::newRow("-1.5") << -1.5 << -2.0;
    // A value this large has no fraction and must come back unchanged.
    QTest::newRow("beyond any fraction") << 1e300 << 1e300;
}

void NumbersTest::roundsHalfToEven() {
    QFETCH(double, value);
    QFETCH(double, rounded);
    QCOMPARE(roundHalfEven(value), rounded);
}

void NumbersTest::int16AtStart_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<std::optional<qint16>>("number");
    QTest::addColumn<qint16>("orZero");
    const std::optional<qint16> none;
    QTest::newRow("plain") << QStringLiteral("5") << std::optional<qint16>(5) << qint16(5);
    // The number is read as numberAtStart does and rounded half to even: 4.5 gives 4, 5.5 gives 6.
    QTest::newRow("half to even") << QStringLiteral(" 4.5") << std::optional<qint16>(4)
                                  << qint16(4);
    QTest::newRow("half up to even")
        << QStringLiteral("5.5") << std::optional<qint16>(6) << qint16(6);
    QTest::newRow("negative") << QStringLiteral("-18") << std::optional<qint16>(-18) << qint16(-18);
    QTest::newRow("largest") << QStringLiteral("32767") << std::optional<qint16>(32767)
                             << qint16(32767);
    // -32768.5 rounds to the even -32768, still in range, while 32767.5 rounds to 32768 and is out
    // of range.
    QTest::newRow("smallest") << QStringLiteral("-32768.5") << std::optional<qint16>(-32768)
                              << qint16(-32768);
    QTest::newRow("rounds out of range") << QStringLiteral("32767.5") << none << qint16(0);
    QTest::newRow("too big") << QStringLiteral("40000") << none << qint16(0);
    QTest::newRow("too small") << QStringLiteral("-32769") << none << qint16(0);
    // Four hundred nines lie beyond qint16 and even beyond the range of a double; the answer is
    // still none.
    QTest::newRow("huge") << QString(400, QLatin1Char('9')) << none << qint16(0);
    QTest::newRow("none") << QStringLiteral("abc") << none << qint16(0);
}

void NumbersTest::int16AtStart() {
    QFETCH(QString, text);
    QFETCH(std::optional<qint16>, number);
    QFETCH(qint16, orZero);
    QCOMPARE(platform::int16AtStart(text), number);
    // The OrZero form gives 0 wherever the optional form gives none.
    QCOMPARE(int16AtStartOrZero(text), orZero);
}

void NumbersTest::int16WholeText_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<std::optional<qint16>>("number");
    const std::optional<qint16> none;
    // Unlike int16AtStart, the whole text must be one number, with blanks allowed only around it.
    QTest::newRow("plain") << QStringLiteral("2000") << std::optional<qint16>(2000);
    QTest::newRow("blanks around") << QStringLiteral(" \t-60 ") << std::optional<qint16>(-60);
    QTest::newRow("half to even") << QStringLiteral("2.5") << std::optional<qint16>(2);
    QTest::newRow("letter behind") << QStringLiteral("2000x") << none;
    QTest::newRow("exponent") << QStringLiteral("1e2") << none;
    QTest::newRow("comma") << QStringLiteral("1,5") << none;
    QTest::newRow("two numbers") << QStringLiteral("1 2") << none;
    QTest::newRow("empty") << QString() << none;
    QTest::newRow("too big") << QStringLiteral("40000") << none;
}

void NumbersTest::int16WholeText() {
    QFETCH(QString, text);
    QFETCH(std::optional<qint16>, number);
    QCOMPARE(platform::int16WholeText(text), number);
}

void NumbersTest::printedNumber_data() {
    QTest::addColumn<double>("value");
    QTest::addColumn<QString>("text");
    // Zero and positive values get a leading space where a minus sign would go, and negative zero
    // prints as plain zero.
    QTest::newRow("whole") << 2000.0 << QStringLiteral(" 2000");
    QTest::newRow("zero") << 0.0 << QStringLiteral(" 0");
    QTest::newRow("negative zero") << -0.0 << QStringLiteral(" 0");
    QTest::newRow("negative") << -1.0 << QStringLiteral("-1");
    // 25 / 9 is 2.7777...; seven significant digits give 2.777778, and 123.456789 likewise becomes
    // 123.4568.
    QTest::newRow("25 ticks at 9 a second") << 25 / 9.0 << QStringLiteral(" 2.777778");
    QTest::newRow("half") << 0.5 << QStringLiteral(" 0.5");
    QTest::newRow("negative fraction") << -2.25 << QStringLiteral("-2.25");
    QTest::newRow("seven digits") << 1234567.0 << QStringLiteral(" 1234567");
    QTest::newRow("rounded to seven digits") << 123.456789 << QStringLiteral(" 123.4568");
    // 0.1 + 0.2 is not exactly 0.3 in binary, but at seven digits the difference disappears.
    QTest::newRow("binary noise hidden") << 0.1 + 0.2 << QStringLiteral(" 0.3");
}

void NumbersTest::printedNumber() {
    QFETCH(double, value);
    QFETCH(QString, text);
    QCOMPARE(platform::printedNumber(value), text);
}

void NumbersTest::decimalText() {
    // decimalText prints integers without the leading space that printedNumber adds.
    QCOMPARE(platform::decimalText(5), QStringLiteral("5"));
    QCOMPARE(platform::decimalText(-18), QStringLiteral("-18"));
    QCOMPARE(platform::decimalText(20261211), QStringLiteral("20261211"));
}

void NumbersTest::vbColorConversions() {
    QCOMPARE(toQColor(colors::Red), QColor(255, 0, 0));
    QCOMPARE(toQColor(colors::Blue), QColor(0, 0, 255));
    // A VbColor keeps red in the low byte: 0x00336699 has red 0x99, green 0x66 and blue 0x33, and
    // fromQColor packs them back the same way.
    QCOMPARE(toQColor(VbColor(0x00336699)), QColor(0x99, 0x66, 0x33));
    QCOMPARE(fromQColor(QColor(0x99, 0x66, 0x33)), VbColor(0x00336699));
    // 192 is 0xC0 in each byte, giving 0xC0C0C0, which is 12632256.
    QCOMPARE(fromQColor(QColor(192, 192, 192)).value(), 12632256u);
    const QPalette palette = QGuiApplication::palette();
    // The window colours come from the application palette's Base and Text roles rather than from
    // fixed values.
    QCOMPARE(toQColor(colors::WindowBackground), palette.color(QPalette::Base));
    QCOMPARE(toQColor(colors::WindowText), palette.color(QPalette::Text));
}

REGISTER_SUITE(NumbersTest);
#include "test_numbers.moc"
