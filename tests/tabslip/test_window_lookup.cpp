/*
 * Tests the COMPOUND_TEXT decoder that reads window titles, and the window lookup when no X
 * display is used. decodeCompoundText returns text for well-formed input, changing character sets
 * at each escape sequence, and returns no value when the input ends inside a character or an
 * escape, names an unknown set, leaves a UTF-8 segment open, or changes direction.
 */
#include "tests/support/suites.h"

#include "platform/core/compound_text.h"
#include "platform/session/window_lookup.h"

#include <QTest>

#include <optional>

using platform::decodeCompoundText;

// Registers the optional type so QTest can carry it in a data column.
Q_DECLARE_METATYPE(std::optional<QString>)

namespace {

class TestWindowLookup : public QObject {
    Q_OBJECT
private slots:
    void compoundText_data() {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<std::optional<QString>>("text");
        const std::optional<QString> settings = QStringLiteral("設定です");
        QTest::newRow("ASCII") << QByteArray("TabSlip") << std::optional(QStringLiteral("TabSlip"));
        // The same title, with its two-byte set designated into the right half and into the left
        // half, must decode to the same text.
        QTest::newRow("JIS X 0208 in the right half")
            << QByteArray("\x1b$)B\xc0\xdf\xc4\xea\xa4\xc7\xa4\xb9") << settings;
        QTest::newRow("JIS X 0208 in the left half")
            << QByteArray("\x1b$(B\x40\x5f\x44\x6a\x24\x47\x24\x39") << settings;
        QTest::newRow("ASCII then Japanese") << QByteArray("TabSlip\x1b$)B\xa4\xc7\xa4\xb9")
                                             << std::optional(QStringLiteral("TabSlipです"));
        QTest::newRow("back to ASCII in the left half")
            << QByteArray("\x1b$(B\x24\x47\x1b(BA") << std::optional(QStringLiteral("でA"));
        QTest::newRow("Latin-1 right half")
            << QByteArray("caf\x1b-A\xe9") << std::optional(QStringLiteral("café"));
        // Bytes above 0x7f with no designation decode as after an explicit Latin-1 designation for
        // the right half.
        QTest::newRow("Latin-1 right half from the start")
            << QByteArray("caf\xe9") << std::optional(QStringLiteral("café"));
        QTest::newRow("JIS X 0201 kana")
            << QByteArray("\x1b)I\xc3\xbd\xc4") << std::optional(QStringLiteral("ﾃｽﾄ"));
        QTest::newRow("UTF-8 segment") << QByteArray("a\x1b%G\xe8\xa8\xad\xe5\xae\x9a\x1b%@b")
                                       << std::optional(QStringLiteral("a設定b"));
        // Empty input is valid: the optional holds an empty string rather than being empty.
        QTest::newRow("empty") << QByteArray() << std::optional(QString());
        // From here on each row must give an empty optional, the decoder's sign of failure, never
        // a partial string.
        QTest::newRow("half a double-byte character")
            << QByteArray("\x1b$)B\xc0\xdf\xc4") << std::optional<QString>();
        QTest::newRow("unknown designation")
            << QByteArray("\x1b$)Z\xc0\xdf") << std::optional<QString>();
        QTest::newRow("escape cut short") << QByteArray("ab\x1b$") << std::optional<QString>();
        QTest::newRow("UTF-8 segment never closed")
            << QByteArray("\x1b%G\xe8\xa8\xad") << std::optional<QString>();
        QTest::newRow("direction change") << QByteArray("\x9b"
                                                        "1]")
                                          << std::optional<QString>();
    }
    void compoundText() {
        QFETCH(QByteArray, bytes);
        QFETCH(std::optional<QString>, text);
        QCOMPARE(decodeCompoundText(bytes), text);
    }

    // These tests run offscreen: the program's windows are not on any X display.
    void noLookupOutsideX11() {
        // The suite expects the offscreen platform; there the lookup answers false even for the
        // program's own title.
        QCOMPARE(QGuiApplication::platformName(), QStringLiteral("offscreen"));
        QVERIFY(!platform::topLevelWindowExists(QStringLiteral("TabSlipです")));
    }
};

} // namespace

REGISTER_SUITE(TestWindowLookup);
#include "test_window_lookup.moc"
