/*
 * Checks pictures::SelectPictureSlot against a table of mode, month and time of day, with the time
 * supplied through a fixed clock. Each data row gives one mode's expected slot. In the rows
 * labelled monthly the slot is the month itself, and the seasons rows look it up per month. Mode 3
 * follows the hour, modes 4 and 5 give one slot whatever the month, and an unknown mode gives 0.
 */
#include "pictures/slot.h"
#include "tests/support/fixed_clock.h"
#include "tests/support/suites.h"

#include <QTest>

class SlotTest : public QObject {
    Q_OBJECT
private slots:
    void slotForMode_data();
    void slotForMode();
};

void SlotTest::slotForMode_data() {
    QTest::addColumn<int>("mode");
    QTest::addColumn<int>("month");
    QTest::addColumn<QTime>("time");
    QTest::addColumn<int>("slot");
    const QTime ten(10, 0);
    // Indexed by month, so index 0 is unused; each three consecutive months share a slot, and
    // December goes with January and February.
    const int seasons[13] = {0, 16, 16, 13, 13, 13, 14, 14, 14, 15, 15, 15, 16};
    for (int month = 1; month <= 12; ++month) {
        QTest::addRow("monthly %d", month) << 1 << month << ten << month;
        QTest::addRow("seasons %d", month) << 2 << month << ten << seasons[month];
    }
    QTest::newRow("monthly before a month is shown") << 1 << 0 << ten << 0;
    QTest::newRow("seasons before a month is shown") << 2 << 0 << ten << 0;
    // The mode 3 rows pin both ends of every period, so moving any boundary by one minute fails a
    // row.
    QTest::newRow("00:00 night") << 3 << 5 << QTime(0, 0) << 20;
    QTest::newRow("05:59 night") << 3 << 5 << QTime(5, 59) << 20;
    QTest::newRow("06:00 morning") << 3 << 5 << QTime(6, 0) << 17;
    QTest::newRow("08:59 morning") << 3 << 5 << QTime(8, 59) << 17;
    QTest::newRow("09:00 noon") << 3 << 5 << QTime(9, 0) << 18;
    QTest::newRow("16:59 noon") << 3 << 5 << QTime(16, 59) << 18;
    QTest::newRow("17:00 evening") << 3 << 5 << QTime(17, 0) << 19;
    QTest::newRow("18:59 evening") << 3 << 5 << QTime(18, 59) << 19;
    QTest::newRow("19:00 night") << 3 << 5 << QTime(19, 0) << 20;
    QTest::newRow("23:59 night") << 3 << 5 << QTime(23, 59) << 20;
    QTest::newRow("fixed") << 4 << 7 << ten << 21;
    QTest::newRow("fixed without a month") << 4 << 0 << ten << 21;
    QTest::newRow("daily list") << 5 << 7 << ten << 21;
    QTest::newRow("unknown mode") << 9 << 7 << ten << 0;
}

void SlotTest::slotForMode() {
    QFETCH(int, mode);
    QFETCH(int, month);
    QFETCH(QTime, time);
    QFETCH(int, slot);
    // Only the time of day changes between rows and the clock's date stays the same, so the slot
    // depends on the time of day and on mode and month from the arguments.
    const platform::FixedClock clock(QDateTime(QDate(2026, 12, 11), time));
    QCOMPARE(pictures::SelectPictureSlot(qint16(mode), qint16(month), clock), slot);
}

REGISTER_SUITE(SlotTest);
#include "test_slot.moc"
