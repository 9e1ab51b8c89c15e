#include "tests/support/suite_plan.h"
#include "tests/support/suites.h"

#include <QTest>

// A suite is named after its file, wherever the build keeps the sources.
static_assert(testing::suiteNameOf("/src/tests/core/test_holidays.cpp") == "holidays");
static_assert(testing::suiteNameOf("../../tests/memo/test_memo_file.cpp") == "memo_file");
static_assert(testing::suiteNameOf("test_units.cpp") == "units");
static_assert(testing::isSuiteFile("/src/tests/core/test_holidays.cpp"));
static_assert(!testing::isSuiteFile("/src/tests/core/main.cpp"));
static_assert(!testing::isSuiteFile("/src/tests/test_core/holidays.cpp"));
static_assert(!testing::isSuiteFile("/src/tests/core/test_.cpp"));
static_assert(!testing::isSuiteFile("/src/tests/core/test_holidays.h"));

namespace {

// Every kind of member Qt Test sees on a test class.
class Sample : public QObject {
    Q_OBJECT
public slots:
    void publicSlot() {}

private slots:
    void initTestCase() {}
    void init() {}
    void first_data() {}
    void first() {}
    void second() {}
    void takesAnArgument(int) {}
    bool returnsAValue() { return true; }
    void cleanup() {}
    void cleanupTestCase() {}

protected slots:
    void protectedSlot() {}
};

class DerivedSample : public Sample {
    Q_OBJECT
private slots:
    void third() {}
};

} // namespace

class TestSuiteFunctions : public QObject {
    Q_OBJECT
private slots:
    // The functions a runner may send a suite are those Qt Test runs in it: a name Qt Test does
    // not know fails the suite, one it knows but the runner leaves out is never run.
    void privateSlotsWithoutArgumentsAreTests() {
        QCOMPARE(testing::testFunctionsOf(Sample::staticMetaObject),
                 QStringList({QStringLiteral("first"), QStringLiteral("second")}));
        QCOMPARE(testing::testFunctionsOf(DerivedSample::staticMetaObject),
                 QStringList(
                     {QStringLiteral("first"), QStringLiteral("second"), QStringLiteral("third")}));
    }

    // This executable's own suites, as the runner finds them.
    void suitesAreRegisteredByFile() {
        QStringList names;
        for (const testing::Suite& suite : testing::suites())
            names << QString::fromLatin1(suite.name.data(), qsizetype(suite.name.size()));
        names.sort();
        QCOMPARE(names,
                 QStringList({QStringLiteral("suite_functions"), QStringLiteral("suite_plan")}));
    }
};

REGISTER_SUITE(TestSuiteFunctions);
#include "test_suite_functions.moc"
