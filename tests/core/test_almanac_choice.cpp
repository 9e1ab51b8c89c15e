#include "core/almanac_choice.h"
#include "core/holiday_choice.h"
#include "tests/support/file_bytes.h"
#include "tests/support/suites.h"

#include "tests/support/current_dir.h"

#include <QTest>

#include <optional>

using namespace core;

namespace {

// A file as a user who chose the holiday rules has it, with a comment QSettings would drop.
const QByteArray HolidaysOnly("; kept by hand\r\n[Holidays]\r\nCurrentLaw=true\r\n");

} // namespace

class TestAlmanacChoice : public QObject {
    Q_OBJECT
private slots:
    void init() { dir.emplace(); }
    void cleanup() { dir.reset(); }

    void readsChoice_data() {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<bool>("shown");
        QTest::newRow("true") << QByteArray("[Almanac]\r\nShow=true\r\n") << true;
        QTest::newRow("any case") << QByteArray("[Almanac]\nShow=True\n") << true;
        QTest::newRow("false") << QByteArray("[Almanac]\nShow=false\n") << false;
        QTest::newRow("no group") << HolidaysOnly << false;
        QTest::newRow("empty file") << QByteArray() << false;
        QTest::newRow("other value") << QByteArray("[Almanac]\nShow=1\n") << false;
        QTest::newRow("other group") << QByteArray("[Holidays]\nShow=true\n") << false;
        QTest::newRow("garbage bytes") << QByteArray("\xff\xfe\x00[Almanac\n=\x81", 12) << false;
    }
    void readsChoice() {
        QFETCH(QByteArray, bytes);
        putBytes(ProgramSettingsFileName, bytes);
        QTEST(readAlmanacShown(ProgramSettingsFileName), "shown");
    }

    // On and off again, each read back, with the holiday choice beside it kept.
    void roundTrip() {
        putBytes(ProgramSettingsFileName, HolidaysOnly);
        for (bool shown : {true, false, true}) {
            const platform::WriteResult result = writeAlmanacShown(ProgramSettingsFileName, shown);
            QVERIFY2(result.ok, qPrintable(result.error));
            QCOMPARE(readAlmanacShown(ProgramSettingsFileName), shown);
            QCOMPARE(readHolidayRules(ProgramSettingsFileName), HolidayRules::CurrentLaw);
        }
        QVERIFY(fileBytes(ProgramSettingsFileName).contains("[Almanac]\nShow=true\n"));
    }

    // Off where no choice was ever written leaves the file as it is, or absent.
    void offWithoutChoiceWritesNothing_data() {
        QTest::addColumn<bool>("exists");
        QTest::addColumn<QByteArray>("before");
        QTest::newRow("no file") << false << QByteArray("<missing>");
        QTest::newRow("holiday choice only") << true << HolidaysOnly;
        QTest::newRow("empty file") << true << QByteArray();
    }
    void offWithoutChoiceWritesNothing() {
        QFETCH(bool, exists);
        QFETCH(QByteArray, before);
        if (exists)
            putBytes(ProgramSettingsFileName, before);
        const platform::WriteResult result = writeAlmanacShown(ProgramSettingsFileName, false);
        QVERIFY2(result.ok, qPrintable(result.error));
        QCOMPARE(fileBytes(ProgramSettingsFileName), before);
    }

    // Once it was on, off is written, so that the file says what the user chose last.
    void offAfterOnIsWritten() {
        QVERIFY(writeAlmanacShown(ProgramSettingsFileName, true).ok);
        QVERIFY(writeAlmanacShown(ProgramSettingsFileName, false).ok);
        QCOMPARE(fileBytes(ProgramSettingsFileName), QByteArray("[Almanac]\nShow=false\n"));
    }

private:
    std::optional<testing::TemporaryCurrentDir> dir;
};

REGISTER_SUITE(TestAlmanacChoice);

#include "test_almanac_choice.moc"
