/*
 * Checks infoSwitchAnswer against a table of argument lists, each run with either the tabslip or
 * the veldor usage. A row with an empty expected answer must get an empty optional; any other row
 * must get text that starts with the expected line and ends in a line end.
 */
#include "platform/core/info_switch.h"
#include "tests/support/suites.h"

#include <QTest>

class InfoSwitchTest : public QObject {
    Q_OBJECT
private slots:
    // Only `--help` or `--version` as the first argument answers; Tabslip's own switches, any
    // other argument and a switch after another go on to a normal start.
    void answers_data() {
        QTest::addColumn<QByteArrayList>("arguments");
        QTest::addColumn<bool>("tabslip");
        QTest::addColumn<QByteArray>("answer");
        const QByteArray veldorHelp = "Usage: veldor\n       veldor --help | --version\n\n";
        const QByteArray tabslipHelp =
            "Usage: tabslip [/S | /C | /P]\n       tabslip --help | --version\n\n";
        QTest::newRow("veldor --version") << QByteArrayList{"veldor", "--version"} << false
                                          << QByteArray("veldor " VELDOR_VERSION "\n");
        // A full path as the first entry still answers with the bare program name, and a switch
        // after --version is ignored.
        QTest::newRow("tabslip --version") << QByteArrayList{"/usr/bin/tabslip", "--version", "/S"}
                                           << true << QByteArray("tabslip " VELDOR_VERSION "\n");
        QTest::newRow("veldor --help") << QByteArrayList{"veldor", "--help"} << false << veldorHelp;
        QTest::newRow("tabslip --help")
            << QByteArrayList{"tabslip", "--help"} << true << tabslipHelp;
        QTest::newRow("no argument") << QByteArrayList{"veldor"} << false << QByteArray();
        // An empty list, without even a program name, gives no answer.
        QTest::newRow("no argument at all") << QByteArrayList{} << true << QByteArray();
        // Matching is exact and case-sensitive: the program's own slash switches, a short -h, an
        // uppercase, suffixed or truncated switch and an empty argument each give no answer; the
        // argument itself names the row.
        for (const char* other : {"/S", "/c", "/P", "-h", "--HELP", "--help=1", "--versio", ""})
            QTest::newRow(other) << QByteArrayList{"tabslip", other} << true << QByteArray();
        QTest::newRow("after a switch")
            << QByteArrayList{"tabslip", "/S", "--help"} << true << QByteArray();
    }
    void answers() {
        QFETCH(QByteArrayList, arguments);
        QFETCH(bool, tabslip);
        QFETCH(QByteArray, answer);
        const auto given = platform::infoSwitchAnswer(arguments, tabslip ? platform::tabslipUsage
                                                                         : platform::veldorUsage);
        if (answer.isEmpty()) {
            QVERIFY2(!given, given ? given->constData() : "");
        } else {
            QVERIFY(given);
            // The help goes on with the description, ending in a line end.
            QVERIFY2(given->startsWith(answer), given->constData());
            QVERIFY(given->endsWith('\n'));
            // Help adds a description after the usage lines, so it is longer than the expected
            // start; a version answer is exactly the expected line.
            QCOMPARE(given->size() > answer.size(), answer.startsWith("Usage"));
        }
    }
};

REGISTER_SUITE(InfoSwitchTest);
#include "test_info_switch.moc"
