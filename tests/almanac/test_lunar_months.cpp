#include "almanac/lunisolar.h"
#include "tests/support/suites.h"

#include <QTest>

using namespace almanac;
using namespace std::chrono;

namespace {

// Months of 30 days from 1 December 2000 (an invented span), numbered as "11", "閏11", ...
QStringList numbered(int count, const std::vector<int>& termMonths) {
    const local_days first{2000y / December / 1};
    std::vector<local_days> starts;
    for (int i = 0; i <= count; ++i)
        starts.push_back(first + days(30 * i));
    std::vector<local_days> terms;
    for (int month : termMonths)
        terms.push_back(starts[std::size_t(month)] + days(14));
    QStringList names;
    for (const LunarMonth& month : numberMonths(2001, starts, terms))
        names << (month.leap ? QStringLiteral("閏") : QString()) + QString::number(month.number);
    return names;
}

} // namespace

class TestLunarMonths : public QObject {
    Q_OBJECT
private slots:
    // Principal terms lie in the months listed (month 0 holds the solstice before them).
    void numbering_data() {
        QTest::addColumn<int>("count");
        QTest::addColumn<std::vector<int>>("termMonths");
        QTest::addColumn<QStringList>("expected");
        const QStringList twelve = QStringLiteral("11 12 1 2 3 4 5 6 7 8 9 10").split(u' ');
        QTest::newRow("12 months, a term each")
            << 12 << std::vector{1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11} << twelve;
        // As in the span that ends in 2033: one month holds two terms, one none; no leap month.
        QTest::newRow("12 months, one without a term")
            << 12 << std::vector{1, 2, 3, 4, 5, 6, 8, 8, 9, 10, 11} << twelve;
        // Two months without a term: only the first is the leap month.
        QTest::newRow("13 months, two without a term")
            << 13 << std::vector{1, 3, 4, 5, 6, 7, 8, 9, 10, 11, 11}
            << QStringLiteral("11 12 閏12 1 2 3 4 5 6 7 8 9 10").split(u' ');
    }
    void numbering() {
        QFETCH(int, count);
        QFETCH(std::vector<int>, termMonths);
        QFETCH(QStringList, expected);
        QCOMPARE(numbered(count, termMonths), expected);
    }
};

REGISTER_SUITE(TestLunarMonths);
#include "test_lunar_months.moc"
