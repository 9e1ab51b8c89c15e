/*
 * Exercises the SS widgets and their signals. SSCheck emits Click on each change of value, whether
 * set in code or by a left click. SSOption emits Click only when it becomes chosen. SSPanel and
 * SSCommand report clicks and take their colours through the palette. Placement is in twips, and
 * every number here converts at 15 twips per pixel.
 */
#include "platform/widgets/controls.h"
#include "tests/support/suites.h"

#include <QSignalSpy>
#include <QTest>

using namespace platform;

// Lets the data column and the spy's recorded arguments hold a Qt::MouseButton.
Q_DECLARE_METATYPE(Qt::MouseButton)

class ControlsTest : public QObject {
    Q_OBJECT
private slots:
    void checkClicksOnEveryChange();
    void checkClickCanChangeTheValueAgain();
    void rightButtonOnlyRaisesMouseDown_data();
    void rightButtonOnlyRaisesMouseDown();
    void optionClicksWhenChosen();
    void commandAndPanelClick();
    void placesInTwips();
    void colorsReachThePalette();
    void arrayNames();
};

void ControlsTest::checkClicksOnEveryChange() {
    SSCheck box(QStringLiteral("予定"));
    box.resize(100, 20);
    QSignalSpy clicks(&box, &SSCheck::Click);
    box.setValue(true);
    QCOMPARE(clicks.size(), 1);
    // Setting the value the box already has emits nothing.
    box.setValue(true);
    QCOMPARE(clicks.size(), 1);
    box.setValue(false);
    QCOMPARE(clicks.size(), 2);
    // A left click toggles the unchecked box and counts as a change just as setValue does.
    QTest::mouseClick(&box, Qt::LeftButton, {}, QPoint(5, 10));
    QCOMPARE(clicks.size(), 3);
    QCOMPARE(box.value(), true);
}

// A handler that sets its own box again (the month bar's wrap does this) runs a second time
// and the last value set stands.
void ControlsTest::checkClickCanChangeTheValueAgain() {
    SSCheck box(QStringLiteral("閲覧"));
    QList<bool> seen;
    // The connection is direct, so the nested setValue(false) emits again inside the first
    // emission and seen gets its second entry before setValue(true) returns.
    connect(&box, &SSCheck::Click, &box, [&] {
        seen.append(box.value());
        if (box.value())
            box.setValue(false);
    });
    box.setValue(true);
    QCOMPARE(seen, (QList<bool>{true, false}));
    QCOMPARE(box.value(), false);
}

void ControlsTest::rightButtonOnlyRaisesMouseDown_data() {
    QTest::addColumn<Qt::MouseButton>("button");
    QTest::addColumn<bool>("toggles");
    QTest::newRow("left") << Qt::LeftButton << true;
    QTest::newRow("right") << Qt::RightButton << false;
    QTest::newRow("middle") << Qt::MiddleButton << false;
}

void ControlsTest::rightButtonOnlyRaisesMouseDown() {
    QFETCH(Qt::MouseButton, button);
    QFETCH(bool, toggles);
    SSCheck box(QStringLiteral("閲覧"));
    box.resize(100, 20);
    QSignalSpy downs(&box, &SSCheck::MouseDown);
    QSignalSpy clicks(&box, &SSCheck::Click);
    // Every button raises MouseDown with itself as the argument, but only the left one toggles the
    // value and emits Click.
    QTest::mouseClick(&box, button, {}, QPoint(5, 10));
    QCOMPARE(downs.size(), 1);
    QCOMPARE(downs.first().first().value<Qt::MouseButton>(), button);
    QCOMPARE(box.value(), toggles);
    QCOMPARE(clicks.size(), toggles ? 1 : 0);
}

void ControlsTest::optionClicksWhenChosen() {
    QWidget parent;
    auto* a = new SSOption(QStringLiteral("月"), &parent);
    auto* b = new SSOption(QStringLiteral("日替"), &parent);
    // 300 twips puts b 20 pixels below a.
    b->moveTwips(0, 300);
    QSignalSpy aClicks(a, &SSOption::Click);
    QSignalSpy bClicks(b, &SSOption::Click);
    a->setValue(true);
    // The options share a parent, so choosing b clears a, and the clearing adds no Click to a,
    // which stays at 1.
    b->setValue(true);
    QCOMPARE(a->value(), false);
    QCOMPARE(aClicks.size(), 1);
    QCOMPARE(bClicks.size(), 1);
    // Choosing an option that is already chosen emits nothing.
    b->setValue(true);
    QCOMPARE(bClicks.size(), 1);

    QSignalSpy doubles(a, &SSOption::DblClick);
    a->resize(100, 20);
    // A double click emits DblClick exactly once.
    QTest::mouseDClick(a, Qt::LeftButton, {}, QPoint(5, 10));
    QCOMPARE(doubles.size(), 1);
}

void ControlsTest::commandAndPanelClick() {
    SSCommand command(QStringLiteral("終了"));
    command.resize(80, 30);
    QSignalSpy commandClicks(&command, &SSCommand::Click);
    QTest::mouseClick(&command, Qt::LeftButton);
    QCOMPARE(commandClicks.size(), 1);

    SSPanel panel(QStringLiteral("12"));
    panel.resize(30, 20);
    QSignalSpy panelClicks(&panel, &SSPanel::Click);
    QTest::mouseClick(&panel, Qt::LeftButton);
    // The right click is not counted; the panel's single Click comes from the left button.
    QTest::mouseClick(&panel, Qt::RightButton);
    QCOMPARE(panelClicks.size(), 1);
    QCOMPARE(panel.alignment(), Qt::AlignCenter);
}

void ControlsTest::placesInTwips() {
    SSPanel panel;
    panel.place(120, 240, 600, 300);
    // At 15 twips per pixel, 120, 240, 600 and 300 twips become 8, 16, 40 and 20 pixels, and the
    // twips getters return the values given.
    QCOMPARE(panel.geometry(), QRect(8, 16, 40, 20));
    QCOMPARE(panel.leftTwips(), 120);
    QCOMPARE(panel.heightTwips(), 300);
    panel.moveTwips(1500, 30);
    // Moving changes only the position, with 1500 and 30 twips becoming 100 and 2 pixels; the
    // width in twips stays as it was.
    QCOMPARE(panel.pos(), QPoint(100, 2));
    QCOMPARE(panel.widthTwips(), 600);
}

void ControlsTest::colorsReachThePalette() {
    SSPanel panel(QStringLiteral("日"));
    QCOMPARE(panel.backColor(), colors::Grey);
    panel.setForeColor(colors::Red);
    panel.setBackColor(colors::White);
    QCOMPARE(panel.palette().color(QPalette::WindowText), QColor(Qt::red));
    QCOMPARE(panel.palette().color(QPalette::Window), QColor(Qt::white));
    QVERIFY(panel.autoFillBackground());

    panel.resize(40, 30);
    const QImage image = panel.grab().toImage();
    // A point inside the bevel shows the back colour set above.
    QCOMPARE(image.pixelColor(5, 15), QColor(Qt::white));
    // The raised bevel: light top edge, dark bottom edge.
    QVERIFY(image.pixelColor(20, 0).lightness() >= image.pixelColor(20, 29).lightness());
    QVERIFY(image.pixelColor(20, 29) != QColor(Qt::white));

    SSCommand command(QStringLiteral("OK"));
    command.setForeColor(colors::Blue);
    QCOMPARE(command.palette().color(QPalette::ButtonText), QColor(Qt::blue));
}

void ControlsTest::arrayNames() {
    // An array member's name is the base name followed by its index in parentheses.
    QCOMPARE(arrayName(QStringLiteral("SSPanel1"), 7), QStringLiteral("SSPanel1(7)"));
}

REGISTER_SUITE(ControlsTest);
#include "test_controls.moc"
