#include "platform/core/program_module.h"
#include "tests/support/suites.h"

#include <QTest>

using namespace platform;

// The modules are looked for beside the program only; what cannot be loaded says why, and a
// module that is there is opened once and its entry found.
class ProgramModuleTest : public QObject {
    Q_OBJECT
private slots:
    void load_data() {
        QTest::addColumn<QByteArray>("file");
        QTest::addColumn<QByteArray>("entry");
        QTest::addColumn<QString>("why");
        QTest::newRow("there") << QByteArray(VELDOR_ALMANAC_MODULE)
                               << QByteArray("veldor_almanac_day_of_1") << QString();
        QTest::newRow("no such module")
            << QByteArray("libveldor_nothing.so") << QByteArray("entry")
            << QStringLiteral("/lib/veldor/libveldor_nothing.so がありません");
        QTest::newRow("no such entry")
            << QByteArray(VELDOR_ALMANAC_MODULE) << QByteArray("veldor_almanac_day_of_0")
            << QStringLiteral("veldor_almanac_day_of_0");
    }
    void load() {
        QFETCH(QByteArray, file);
        QFETCH(QByteArray, entry);
        QFETCH(QString, why);
        const ProgramModule module = loadProgramModule(file.constData(), entry.constData());
        QCOMPARE(module.entry == nullptr, !why.isEmpty());
        if (why.isEmpty())
            QCOMPARE(module.why, QString());
        else
            QVERIFY2(module.why.contains(why), qPrintable(module.why));
    }
};

REGISTER_SUITE(ProgramModuleTest);
#include "test_program_module.moc"
