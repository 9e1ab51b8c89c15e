/*
 * Checks how the holiday rule choice is read from and written to the program settings file, an INI
 * file whose Holidays section holds a CurrentLaw key. Each test runs in a new temporary current
 * directory, so the relative ProgramSettingsFileName lands there. readsChoice gives the same bytes
 * to readHolidayRules and to QSettings and requires both to agree. The other tests cover paths
 * that are not regular files, writes that must keep unrelated keys, and writes over a damaged
 * file.
 */
#include "core/holiday_choice.h"
#include "tests/support/suites.h"

#include "tests/support/current_dir.h"

#include <QFile>
#include <QSettings>
#include <QTemporaryDir>
#include <QTest>

#include <optional>

#include <sys/stat.h>

using namespace core;

namespace {

// On failure QVERIFY and QCOMPARE return only from this helper, so the calling test goes on, but
// the failure is still recorded.
void putFile(const QString& path, const QByteArray& bytes) {
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    QCOMPARE(file.write(bytes), bytes.size());
}

// What QSettings makes of the same bytes, in a file of their own.
bool qsettingsReadsCurrentLaw(const QByteArray& bytes) {
    // Any setup failure returns false, so a row expecting true fails instead of passing unnoticed.
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("read.ini"));
    QFile file(path);
    if (!dir.isValid() || !file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size())
        return false;
    file.close();
    // True only when parsing reports no error and the value equals true in any case, so a format
    // error anywhere turns a present true into false.
    const QSettings settings(path, QSettings::IniFormat);
    const QString value = settings.value(QStringLiteral("Holidays/CurrentLaw")).toString();
    return settings.status() == QSettings::NoError &&
           value.compare(QLatin1String("true"), Qt::CaseInsensitive) == 0;
}

} // namespace

class TestHolidayChoice : public QObject {
    Q_OBJECT
private slots:
    void init();
    void cleanup();
    void readsChoice_data();
    void readsChoice();
    void notAFileReadsAsTable();
    void writeKeepsOtherSettings();
    void damagedFileIsWrittenAnew();

private:
    // Optional so init can emplace a new directory and cleanup destroy it for each test function
    // and each data row.
    std::optional<testing::TemporaryCurrentDir> dir;
};

void TestHolidayChoice::init() {
    dir.emplace();
}

void TestHolidayChoice::cleanup() {
    dir.reset();
}

// Each row pairs the file bytes with the expected choice: true means CurrentLaw, every other
// outcome Rules2000.
void TestHolidayChoice::readsChoice_data() {
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<bool>("currentLaw");
    QTest::newRow("true") << QByteArray("[Holidays]\r\nCurrentLaw=true\r\n") << true;
    QTest::newRow("false") << QByteArray("[Holidays]\nCurrentLaw=false\n") << false;
    QTest::newRow("empty file") << QByteArray() << false;
    QTest::newRow("other value") << QByteArray("[Holidays]\nCurrentLaw=yes\n") << false;
    QTest::newRow("other section") << QByteArray("[General]\nCurrentLaw=true\n") << false;
    QTest::newRow("garbage bytes") << QByteArray("\xff\xfe\x00[Holidays\n=\x81", 13) << false;
    // Edited by hand.
    QTest::newRow("blanks, capitals, comments")
        << QByteArray("; mine\n\n [ Holidays ] \n\tCurrentLaw = TRUE ; since 2026\n") << true;
    // Quotes, outer blanks, capitals, a trailing ; comment and a leading byte order mark still
    // count as true, but a key in other case does not.
    QTest::newRow("quoted") << QByteArray("[Holidays]\nCurrentLaw=\"true\"\n") << true;
    QTest::newRow("byte order mark")
        << QByteArray("\xEF\xBB\xBF[Holidays]\nCurrentLaw=true\n") << true;
    // When the section appears twice, the later value wins.
    QTest::newRow("last one counts")
        << QByteArray("[Holidays]\nCurrentLaw=true\n[Other]\nx=1\n[Holidays]\nCurrentLaw=false\n")
        << false;
    QTest::newRow("key in other case") << QByteArray("[Holidays]\ncurrentlaw=true\n") << false;
    // An unclosed section header or a line without = inside Holidays turns the whole answer to
    // false.
    QTest::newRow("section line without its end")
        << QByteArray("[Holidays]\nCurrentLaw=true\n[Other\n") << false;
    QTest::newRow("line of the section without =")
        << QByteArray("[Holidays]\nCurrentLaw=true\nnonsense\n") << false;
    // A line without = in a section read earlier leaves a later Holidays section readable.
    QTest::newRow("line of another section without =")
        << QByteArray("[Other]\nnonsense\n[Holidays]\nCurrentLaw=true\n") << true;
}

// Read without QSettings, as QSettings reads it.
void TestHolidayChoice::readsChoice() {
    QFETCH(QByteArray, bytes);
    QFETCH(bool, currentLaw);
    putFile(ProgramSettingsFileName, bytes);
    const HolidayRules expected = currentLaw ? HolidayRules::CurrentLaw : HolidayRules::Rules2000;
    QCOMPARE(readHolidayRules(ProgramSettingsFileName), expected);
    QCOMPARE(qsettingsReadsCurrentLaw(bytes), currentLaw);
}

// Missing, a folder, or a pipe nobody writes to: the table, at once.
void TestHolidayChoice::notAFileReadsAsTable() {
    // The name is first missing, then a directory, then a FIFO with no writer; opening a FIFO for
    // reading normally waits for a writer, so this step only finishes if the reader avoids that
    // wait.
    QCOMPARE(readHolidayRules(ProgramSettingsFileName), HolidayRules::Rules2000);
    QVERIFY(QDir().mkdir(ProgramSettingsFileName));
    QCOMPARE(readHolidayRules(ProgramSettingsFileName), HolidayRules::Rules2000);
    QVERIFY(QDir().rmdir(ProgramSettingsFileName));
    QCOMPARE(::mkfifo(qPrintable(ProgramSettingsFileName), 0600), 0);
    QCOMPARE(readHolidayRules(ProgramSettingsFileName), HolidayRules::Rules2000);
}

void TestHolidayChoice::writeKeepsOtherSettings() {
    putFile(ProgramSettingsFileName, "[Other]\nkey=value\n");
    // Writing CurrentLaw and then Rules2000 over the same file checks that a switch back reads
    // back too, and that Other/key survives both writes.
    for (HolidayRules rules : {HolidayRules::CurrentLaw, HolidayRules::Rules2000}) {
        const platform::WriteResult result = writeHolidayRules(ProgramSettingsFileName, rules);
        QVERIFY2(result.ok, qPrintable(result.error));
        QCOMPARE(readHolidayRules(ProgramSettingsFileName), rules);
        const QSettings settings(ProgramSettingsFileName, QSettings::IniFormat);
        QCOMPARE(settings.value(QStringLiteral("Other/key")).toString(), QStringLiteral("value"));
    }
}

void TestHolidayChoice::damagedFileIsWrittenAnew() {
    // These are the garbage bytes from readsChoice_data, which QSettings cannot parse; the write
    // must still succeed and read back as CurrentLaw.
    putFile(ProgramSettingsFileName, QByteArray("\xff\xfe\x00[Holidays\n=\x81", 13));
    const platform::WriteResult result =
        writeHolidayRules(ProgramSettingsFileName, HolidayRules::CurrentLaw);
    QVERIFY2(result.ok, qPrintable(result.error));
    QCOMPARE(readHolidayRules(ProgramSettingsFileName), HolidayRules::CurrentLaw);
}

REGISTER_SUITE(TestHolidayChoice);

#include "test_holiday_choice.moc"
