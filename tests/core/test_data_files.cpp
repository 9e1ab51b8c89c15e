/*
 * Checks which file names core::isDataFileName accepts as the program's data files: the DEF names,
 * year-month CAL names and VD-prefixed BMP names, all in upper case. Each is set against near
 * misses in case, digit count, number range, character width, spacing or suffix.
 */
#include "core/data_files.h"
#include "tests/support/suites.h"

#include <QTest>

using namespace Qt::Literals::StringLiterals;

class DataFilesTest : public QObject {
    Q_OBJECT
private slots:
    void dataFileNames_data() {
        QTest::addColumn<QString>("name");
        QTest::addColumn<bool>("data");
        // "10001.CAL" is the month file of January 100, and the BMP names accept 21 where the CAL
        // months stop at 12.
        for (const char* name : {"VELDOR.DEF", "DAYCAL.DEF", "Dummy.DEF", "TABSLIP.DEF",
                                 "202612.CAL", "10001.CAL", "VD202612.BMP", "VD202621.BMP"})
            QTest::newRow(name) << QString::fromLatin1(name) << true;
        for (const char* name :
             {"veldor.def", "202613.CAL", "202600.CAL", "2026012.CAL", "VD202622.BMP", "VD2026.BMP",
              "x202612.CAL", "VELDOR.DEF.bak", "年間カレンダー.pdf", "1201.CAL", ".CAL",
              "VD202600.BMP", "VD.BMP", "2026１2.CAL", "20261 2.CAL", "202612.cal", "VD202612.CAL"})
            QTest::newRow(name) << QString::fromUtf8(name) << false;
    }
    void dataFileNames() {
        QFETCH(QString, name);
        QFETCH(bool, data);
        QCOMPARE(core::isDataFileName(name), data);
    }
};

REGISTER_SUITE(DataFilesTest);

#include "test_data_files.moc"
