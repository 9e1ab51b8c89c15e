/*
 * Exercises TimerTick and the helpers beside it: cycling through memos, wandering the window
 * within the screen, periodic redraws of the wander direction, timer enablement, start-up seeding,
 * sizing by text length and lookup with shownMemo. Each tick test builds a MemoState and
 * TickCounters. It then passes TimerTick the program, a minimised flag, a ScriptedRandom whose
 * queued values feed the wander steps, the window rectangle and the screen size. Afterwards it
 * inspects the returned TickOutcome and the changed state. All geometry is in twips.
 */
#include "memo_fixtures.h"
#include "tests/support/suites.h"

#include "memo/core/display_size.h"
#include "memo/core/memo_ticker.h"

#include "tests/support/fixed_clock.h"
#include "tests/support/scripted_random.h"

#include <QTest>

using namespace memo;
using namespace memo_test;

namespace {

const MemoProgram& programFor(bool tabslip) {
    return tabslip ? TabslipMemo : VeldorMemo;
}

// In twips this is 15 per pixel on both axes.
const QSizeF screen{19200, 15360}; // 1280 x 1024 pixels
// With this size, a left of at most 19200 - 3900 = 15300 and a top of at most 15360 - 1500 = 13860
// keep the window on screen; the edge rows probe these limits.
constexpr double windowWidth = 3900;
constexpr double windowHeight = 1500;

QRectF windowAt(double left, double top) {
    return {left, top, windowWidth, windowHeight};
}

// Cycling is off and wandering is on, so ticks only move the window.
MemoState wanderingState() {
    MemoState state;
    state.Options.CycleOn = -1;
    state.Options.WanderOn = 1;
    return state;
}

} // namespace

class TestMemoTicker : public QObject {
    Q_OBJECT

private slots:
    void cycles_data() {
        QTest::addColumn<int>("cycleOn");
        QTest::addColumn<int>("cycleTicks");
        QTest::addColumn<int>("memoCount");
        QTest::addColumn<int>("current");
        QTest::addColumn<int>("ticks");
        QTest::addColumn<int>("expectedCurrent");
        QTest::addColumn<int>("displays");
        // With period 3 and 7 ticks, the steps fall at ticks 3 and 6, taking memo 1 to memo 3 with
        // two displays. An empty list still displays but stays on slot 1, and a current index past
        // the count wraps to 1.
        QTest::newRow("every third tick") << 1 << 3 << 5 << 1 << 7 << 3 << 2;
        QTest::newRow("wrap from the last memo") << 1 << 1 << 3 << 3 << 1 << 1 << 1;
        QTest::newRow("empty list shows slot 1") << 1 << 2 << 0 << 1 << 4 << 1 << 2;
        // Period 0 acts like period 1: two ticks step twice, from 1 to 3.
        QTest::newRow("period 0 steps every tick") << 1 << 0 << 3 << 1 << 2 << 3 << 2;
        QTest::newRow("beyond the list after deleting") << 1 << 1 << 2 << 3 << 1 << 1 << 1;
        QTest::newRow("cycling off") << -1 << 1 << 3 << 1 << 10 << 1 << 0;
    }
    void cycles() {
        QFETCH(int, cycleOn);
        QFETCH(int, cycleTicks);
        QFETCH(int, memoCount);
        QFETCH(int, current);
        QFETCH(int, ticks);
        MemoState state;
        state.List = numberedList(memoCount);
        state.Options.CycleOn = qint16(cycleOn);
        state.Options.CycleTicks = qint16(cycleTicks);
        state.MemoCurrent = qint16(current);
        TickCounters counters;
        platform::ScriptedRandom random;
        int displays = 0;
        for (int tick = 0; tick < ticks; ++tick) {
            const TickOutcome outcome =
                TimerTick(VeldorMemo, state, counters, false, random, windowAt(1000, 1000), screen);
            displays += outcome.display ? 1 : 0;
            // Default options leave wandering off, so cycling alone never asks for a move.
            QVERIFY(!outcome.moveTo);
        }
        QTEST(int(state.MemoCurrent), "expectedCurrent");
        QTEST(displays, "displays");
    }

    void minimisedWindowDoesNothing() {
        MemoState state = wanderingState();
        state.Options.CycleOn = 1;
        state.Options.CycleTicks = 1;
        TickCounters counters;
        platform::ScriptedRandom random;
        random.values = {0.9, 0.9};
        const TickOutcome outcome =
            TimerTick(VeldorMemo, state, counters, true, random, windowAt(1000, 1000), screen);
        QVERIFY(!outcome.display);
        QVERIFY(!outcome.moveTo);
        QCOMPARE(state.MemoCurrent, qint16(1));
        QCOMPARE(counters.CycleCounter, qint16(0));
        QCOMPARE(counters.WanderCounter, qint16(0));
        // A minimised tick draws no random values, so both queued values are still there.
        QCOMPARE(random.values.size(), 2);
    }

    void wanders_data() {
        QTest::addColumn<bool>("tabslip");
        QTest::addColumn<QPointF>("from");
        QTest::addColumn<double>("r1");
        QTest::addColumn<double>("r2");
        QTest::addColumn<int>("dirX");
        QTest::addColumn<int>("dirY");
        QTest::addColumn<QPointF>("to");
        // A step is 20 times the drawn value. Here x gets 0.5 * 20 = 10 and y gets 0.26 * 20 =
        // 5.2, which the calendar rounds to 5. The calendar also rounds the start 1000.4, 2000.6
        // to 1000, 2001, giving 1010, 2006.
        QTest::newRow("calendar rounds place and steps")
            << false << QPointF(1000.4, 2000.6) << 0.5 << 0.26 << 1 << 1 << QPointF(1010, 2006);
        // Halves round to even: 12.5 gives 12 and 17.5 gives 18.
        QTest::newRow("calendar steps halve to even")
            << false << QPointF(1000, 2000) << 0.625 << 0.875 << 1 << 1 << QPointF(1012, 2018);
        // The memo program keeps the fractional step and the fractional left and rounds only the
        // top: 1000.4 + 10 and 2001 + 5.2.
        QTest::newRow("memo program rounds the top only")
            << true << QPointF(1000.4, 2000.6) << 0.5 << 0.26 << 1 << 1 << QPointF(1010.4, 2006.2);
        QTest::newRow("backwards")
            << false << QPointF(1000, 2000) << 0.5 << 0.5 << -1 << -1 << QPointF(990, 1990);
        // 15295 + 10 passes 15300, so x stays while y still moves. 15290 + 10 lands exactly on the
        // limit and is allowed.
        QTest::newRow("right edge stops x only")
            << false << QPointF(15295, 2000) << 0.5 << 0.5 << 1 << 1 << QPointF(15295, 2010);
        QTest::newRow("exactly at the right edge")
            << false << QPointF(15290, 2000) << 0.5 << 0.5 << 1 << 1 << QPointF(15300, 2010);
        // Going left from 5, or up from 3, would fall below 0, so that axis stays put.
        QTest::newRow("left edge")
            << true << QPointF(5, 2000) << 0.5 << 0.5 << -1 << 1 << QPointF(5, 2010);
        // 13855 + 10 passes the bottom limit of 13860.
        QTest::newRow("bottom edge stops y only")
            << false << QPointF(1000, 13855) << 0.5 << 0.5 << 1 << 1 << QPointF(1010, 13855);
        QTest::newRow("top edge") << true << QPointF(1000, 3) << 0.5 << 0.5 << 1 << -1
                                  << QPointF(1010, 3);
    }
    void wanders() {
        QFETCH(bool, tabslip);
        QFETCH(QPointF, from);
        QFETCH(double, r1);
        QFETCH(double, r2);
        QFETCH(int, dirX);
        QFETCH(int, dirY);
        MemoState state = wanderingState();
        TickCounters counters;
        counters.WanderDirX = qint16(dirX);
        counters.WanderDirY = qint16(dirY);
        platform::ScriptedRandom random;
        random.values = {r1, r2};
        const TickOutcome outcome = TimerTick(programFor(tabslip), state, counters, false, random,
                                              windowAt(from.x(), from.y()), screen);
        QVERIFY(outcome.moveTo);
        QTEST(*outcome.moveTo, "to");
        // An edge never reverses the direction.
        QCOMPARE(counters.WanderDirX, qint16(dirX));
        QCOMPARE(counters.WanderDirY, qint16(dirY));
    }

    void drawsDirections_data() {
        QTest::addColumn<bool>("tabslip");
        QTest::addColumn<int>("period");
        QTest::addColumn<double>("r1");
        QTest::addColumn<double>("r2");
        QTest::addColumn<int>("dirX");
        QTest::addColumn<int>("dirY");
        // Each row gives the period after which directions are redrawn, the two values drawn on
        // that tick, and the directions that result when starting from 1, 1.
        QTest::newRow("calendar flips x only") << false << 100 << 0.9 << 0.9 << -1 << 1;
        QTest::newRow("calendar flips y") << false << 100 << 0.3 << 0.9 << 1 << -1;
        QTest::newRow("calendar, halves keep both") << false << 100 << 0.5 << 0.5 << 1 << 1;
        QTest::newRow("memo program flips both") << true << 45 << 0.9 << 0.9 << -1 << -1;
        QTest::newRow("memo program flips y") << true << 45 << 0.3 << 0.9 << 1 << -1;
    }
    void drawsDirections() {
        QFETCH(bool, tabslip);
        QFETCH(int, period);
        QFETCH(double, r1);
        QFETCH(double, r2);
        const MemoProgram& program = programFor(tabslip);
        MemoState state = wanderingState();
        TickCounters counters;
        platform::ScriptedRandom random;
        // Values that would flip both axes at a draw come first, so an early draw shows.
        for (int tick = 1; tick < period; ++tick)
            random.values << 0.9 << 0.9;
        random.values << r1 << r2;
        // This place is far from every edge. 99 steps of 18 twips (0.9 * 20) reach at most 10782
        // and 8782, inside the limits, so no axis is stopped.
        QPointF place(9000, 7000);
        for (int tick = 1; tick < period; ++tick)
            place = *TimerTick(program, state, counters, false, random,
                               windowAt(place.x(), place.y()), screen)
                         .moveTo;
        QCOMPARE(counters.WanderDirX, qint16(1));
        QCOMPARE(counters.WanderDirY, qint16(1));
        // Before the period is reached no draw happens, and the counter holds the number of ticks
        // so far.
        QCOMPARE(int(counters.WanderCounter), period - 1);

        const QPointF last = *TimerTick(program, state, counters, false, random,
                                        windowAt(place.x(), place.y()), screen)
                                  .moveTo;
        QTEST(int(counters.WanderDirX), "dirX");
        QTEST(int(counters.WanderDirY), "dirY");
        // The draw tick resets the counter. It has only r1 and r2 left to draw, so the same pair
        // sets both the new directions and the step length.
        QCOMPARE(counters.WanderCounter, qint16(0));
        // This tick already moves in the drawn directions.
        const double dx = program.roundsSteps ? qRound(20 * r1) : 20 * r1;
        // Only x is checked: the step is 20 * r1, signed by the newly drawn direction.
        QCOMPARE(last.x(), place.x() + dx * counters.WanderDirX);
    }

    // Default options run the timer. It stops only once cycling and wandering are both off.
    void timerRunsUnlessBothAreOff() {
        MemoOptions options;
        QVERIFY(timerEnabled(options));
        options.CycleOn = -1;
        QVERIFY(!timerEnabled(options));
        options.WanderOn = 1;
        QVERIFY(timerEnabled(options));
    }

    // The calendar program seeds once with the clock's milliseconds since the epoch. The memo
    // program records no seed.
    void onlyTheCalendarProgramSeeds() {
        const platform::FixedClock clock(QDateTime(QDate(2026, 12, 11), QTime(10, 0)));
        platform::ScriptedRandom veldor;
        seedAtStartUp(VeldorMemo, veldor, clock.now());
        QCOMPARE(veldor.seeds, QList<quint64>{quint64(clock.now().toMSecsSinceEpoch())});
        platform::ScriptedRandom tabslip;
        seedAtStartUp(TabslipMemo, tabslip, clock.now());
        QVERIFY(tabslip.seeds.isEmpty());
    }

    void sizesByLength_data() {
        QTest::addColumn<bool>("tabslip");
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("windowHeight");
        QTest::addColumn<int>("textHeight");
        const QString ten = QStringLiteral("あいうえおかきくけこ");
        // Texts fall into three bands by length (0 to 10, 11 to 20, and 21 up), each with its own
        // window and text height per program. Length counts UTF-16 units, so nine characters plus
        // one emoji make 11.
        QTest::newRow("calendar, empty") << false << QString() << 1488 << 492;
        QTest::newRow("calendar, 10") << false << ten << 1488 << 492;
        QTest::newRow("calendar, 11") << false << ten + u'a' << 1836 << 852;
        QTest::newRow("calendar, 20") << false << ten + ten << 1836 << 852;
        QTest::newRow("calendar, 21") << false << ten + ten + u'a' << 2352 << 1322;
        QTest::newRow("memo program, 10") << true << ten << 1260 << 396;
        QTest::newRow("memo program, 11") << true << ten + u'a' << 1476 << 612;
        QTest::newRow("memo program, 21") << true << ten + ten + u'a' << 1836 << 972;
        QTest::newRow("a surrogate pair counts two")
            << false << ten.left(9) + QStringLiteral("😀") << 1836 << 852;
    }
    void sizesByLength() {
        QFETCH(bool, tabslip);
        QFETCH(QString, text);
        const MemoSize size = displaySize(programFor(tabslip), text);
        QTEST(size.windowHeight, "windowHeight");
        QTEST(size.textHeight, "textHeight");
    }

    // Indices are 1-based. Index 0, an index past MemoCount, and index 1 of an empty list each
    // give a default entry.
    void showsNothingOutsideTheList() {
        const MemoList list = listOf({undated(QStringLiteral("a")), undated(QStringLiteral("b"))});
        QCOMPARE(shownMemo(list, 2).Text, QStringLiteral("b"));
        QCOMPARE(shownMemo(list, 3), MemoEntry{});
        QCOMPARE(shownMemo(list, 0), MemoEntry{});
        QCOMPARE(shownMemo(MemoList{}, 1), MemoEntry{});
    }
};

REGISTER_SUITE(TestMemoTicker);
#include "test_memo_ticker.moc"
