/*
 * Checks that SpinButton turns a left click into SpinUp or SpinDown by where it lands, ignores
 * other buttons and any click while disabled, and keeps signalling while an arrow is held. Each
 * test places the widget with place(), counts both signals with QSignalSpy and drives it with
 * QTest mouse events. The repeat tests first shorten the repeat times with setRepeatTimes.
 */
#include "platform/widgets/spin_button.h"
#include "tests/support/suites.h"

#include <QSignalSpy>
#include <QTest>

using namespace platform;

// Lets the data-driven test carry a Qt::Orientation in a QTest column and read it back with
// QFETCH.
Q_DECLARE_METATYPE(Qt::Orientation)

namespace {

// A held arrow's pace, a tenth of a person's: whatever a held arrow does after a few repeats
// it has done within a few of these.
constexpr int RepeatDelayMs = 30;
constexpr int RepeatIntervalMs = 10;

} // namespace

class SpinButtonTest : public QObject {
    Q_OBJECT
private slots:
    void clickOnEachArrow_data();
    void clickOnEachArrow();
    void onlyEnabledLeftClicksSpin();
    void heldArrowRepeatsUntilReleased();
    void handlerThatDisablesEndsTheRepeat();
};

// Places as the windows use them: the mini calendar's vertical pair and the designer's wide one.
void SpinButtonTest::clickOnEachArrow_data() {
    QTest::addColumn<Qt::Orientation>("orientation");
    QTest::addColumn<QRect>("place");
    QTest::addColumn<QPoint>("at");
    QTest::addColumn<int>("ups");
    QTest::addColumn<int>("downs");
    // The rects go to place() as they are, while the click points in the rows below are widget
    // coordinates in pixels.
    const QRect tall(120, 1680, 220, 340);
    const QRect wide(4200, 1640, 492, 252);
    QTest::newRow("upper half") << Qt::Vertical << tall << QPoint(7, 2) << 1 << 0;
    // This row and the next lie two pixels apart, one on each side of the split between the
    // arrows, so together they pin where that split falls.
    QTest::newRow("just above the middle") << Qt::Vertical << tall << QPoint(7, 10) << 1 << 0;
    QTest::newRow("just below the middle") << Qt::Vertical << tall << QPoint(7, 12) << 0 << 1;
    QTest::newRow("lower half") << Qt::Vertical << tall << QPoint(7, 21) << 0 << 1;
    // A horizontal pair is not ordered like a vertical one: its left half spins down and its right
    // half spins up.
    QTest::newRow("left half") << Qt::Horizontal << wide << QPoint(3, 8) << 0 << 1;
    QTest::newRow("right half") << Qt::Horizontal << wide << QPoint(30, 8) << 1 << 0;
}

void SpinButtonTest::clickOnEachArrow() {
    QFETCH(Qt::Orientation, orientation);
    QFETCH(QRect, place);
    QFETCH(QPoint, at);
    QFETCH(int, ups);
    QFETCH(int, downs);
    QWidget form;
    auto* spin = new SpinButton(orientation, &form);
    spin->place(place.x(), place.y(), place.width(), place.height());
    // The left edge reads back unchanged, so place() keeps the value it was given.
    QCOMPARE(spin->leftTwips(), place.x());
    QSignalSpy upSpy(spin, &SpinButton::SpinUp);
    QSignalSpy downSpy(spin, &SpinButton::SpinDown);
    QTest::mouseClick(spin, Qt::LeftButton, {}, at);
    QCOMPARE(upSpy.size(), ups);
    QCOMPARE(downSpy.size(), downs);
}

void SpinButtonTest::onlyEnabledLeftClicksSpin() {
    SpinButton spin;
    spin.place(0, 0, 220, 340);
    QSignalSpy ups(&spin, &SpinButton::SpinUp);
    QSignalSpy downs(&spin, &SpinButton::SpinDown);
    // The right click comes while the widget is still enabled, so this click alone shows that only
    // the left button counts.
    QTest::mouseClick(&spin, Qt::RightButton, {}, QPoint(7, 2));
    spin.setEnabled(false);
    QTest::mouseClick(&spin, Qt::LeftButton, {}, QPoint(7, 2));
    QTest::mouseClick(&spin, Qt::LeftButton, {}, QPoint(7, 21));
    QCOMPARE(ups.size(), 0);
    QCOMPARE(downs.size(), 0);
    spin.setEnabled(true);
    // Without this click, the zero counts above could come from a widget that never signals at
    // all.
    QTest::mouseClick(&spin, Qt::LeftButton, {}, QPoint(7, 21));
    QCOMPARE(downs.size(), 1);
}

void SpinButtonTest::heldArrowRepeatsUntilReleased() {
    SpinButton spin;
    spin.place(0, 0, 220, 340);
    spin.setRepeatTimes(RepeatDelayMs, RepeatIntervalMs);
    QSignalSpy ups(&spin, &SpinButton::SpinUp);
    QSignalSpy downs(&spin, &SpinButton::SpinDown);
    QTest::mousePress(&spin, Qt::LeftButton, {}, QPoint(7, 21));
    QCOMPARE(downs.size(), 1);
    // QTRY_VERIFY runs the event loop while it polls, so the repeat timer can fire; three signals
    // means at least two repeats after the one the press made.
    QTRY_VERIFY(downs.size() >= 3);
    QTest::mouseRelease(&spin, Qt::LeftButton, {}, QPoint(7, 21));
    const qsizetype held = downs.size();
    // Four intervals with no new signal show that the release stopped the repeat.
    QTest::qWait(4 * RepeatIntervalMs);
    QCOMPARE(downs.size(), held);
    QCOMPARE(ups.size(), 0);
}

// The designer may close or disable things from a spin handler; a held arrow must not go on.
void SpinButtonTest::handlerThatDisablesEndsTheRepeat() {
    SpinButton spin;
    spin.place(0, 0, 220, 340);
    spin.setRepeatTimes(RepeatDelayMs, RepeatIntervalMs);
    QSignalSpy ups(&spin, &SpinButton::SpinUp);
    connect(&spin, &SpinButton::SpinUp, &spin, [&spin] { spin.setEnabled(false); });
    QTest::mousePress(&spin, Qt::LeftButton, {}, QPoint(7, 2));
    // No release is sent; the wait lasts 60 ms, the delay plus three intervals, so any repeat that
    // outlived the disabling would raise the count.
    QTest::qWait(RepeatDelayMs + 3 * RepeatIntervalMs);
    QCOMPARE(ups.size(), 1);
}

REGISTER_SUITE(SpinButtonTest);
#include "test_spin_button.moc"
