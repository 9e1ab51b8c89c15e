/*
 * Checks the two rules the program rests on, without any window: how a command line maps to a
 * RunMode and whether that mode opens windows, and what a pointer movement given in twips leads to
 * in a mode with a given WanderOn. Only blanks before the switch are skipped, and only an ASCII
 * slash followed by S, C or P in either case selects a mode; text after the letter, such as
 * ":1234" or "7", does not change it. Only Show and Settings open windows.
 */
#include "tests/support/suites.h"

#include "apps/tabslip/mouse_rule.h"
#include "apps/tabslip/run_mode.h"

#include <QTest>

using namespace tabslip;

namespace {

class TestRules : public QObject {
    Q_OBJECT
private slots:
    void switches_data() {
        QTest::addColumn<QString>("commandLine");
        QTest::addColumn<RunMode>("mode");
        QTest::addColumn<bool>("opensWindows");
        QTest::newRow("show, lower case after a blank")
            << QStringLiteral(" /s") << RunMode::Show << true;
        QTest::newRow("show") << QStringLiteral("/S") << RunMode::Show << true;
        QTest::newRow("settings with a window number")
            << QStringLiteral("/C:1234") << RunMode::Settings << true;
        QTest::newRow("settings, lower case after blanks")
            << QStringLiteral("   /c") << RunMode::Settings << true;
        QTest::newRow("preview with a number")
            << QStringLiteral("/p7") << RunMode::Preview << false;
        QTest::newRow("preview") << QStringLiteral("/P") << RunMode::Preview << false;
        QTest::newRow("empty") << QString() << RunMode::NoSwitch << false;
        QTest::newRow("blanks only") << QStringLiteral("  ") << RunMode::NoSwitch << false;
        QTest::newRow("dash for the slash")
            << QStringLiteral("-S") << RunMode::OtherSwitch << false;
        QTest::newRow("letter alone") << QStringLiteral("S") << RunMode::OtherSwitch << false;
        QTest::newRow("slash and another letter")
            << QStringLiteral("/X") << RunMode::OtherSwitch << false;
        QTest::newRow("slash alone") << QStringLiteral("/") << RunMode::OtherSwitch << false;
        // A tab is not skipped like a blank, so the line does not start with a slash and counts as
        // another switch.
        QTest::newRow("tab is not a blank")
            << QStringLiteral("\t/S") << RunMode::OtherSwitch << false;
        // Only the ASCII slash counts; its full-width form is another switch.
        QTest::newRow("full-width slash") << QStringLiteral("／S") << RunMode::OtherSwitch << false;
    }
    void switches() {
        QFETCH(QString, commandLine);
        QFETCH(RunMode, mode);
        QFETCH(bool, opensWindows);
        QCOMPARE(runModeFor(commandLine), mode);
        QCOMPARE(tabslip::opensWindows(mode), opensWindows);
    }

    // A point with either coordinate 0 counts as no movement even while wandering; any other
    // point, negative ones included, ends the program, or moves the window to the corner when
    // WanderOn is 1. In Settings mode every movement is ignored.
    void mouse_data() {
        QTest::addColumn<RunMode>("mode");
        QTest::addColumn<QPoint>("twips");
        QTest::addColumn<qint16>("wanderOn");
        QTest::addColumn<MouseOutcome>("outcome");
        const auto Show = RunMode::Show;
        QTest::newRow("margin, not wandering")
            << Show << QPoint(75, 75) << qint16(-1) << MouseOutcome::EndProgram;
        QTest::newRow("margin, wandering")
            << Show << QPoint(75, 75) << qint16(1) << MouseOutcome::MoveToCorner;
        QTest::newRow("along the line X = 0")
            << Show << QPoint(0, 300) << qint16(-1) << MouseOutcome::Ignore;
        QTest::newRow("along the line Y = 0")
            << Show << QPoint(300, 0) << qint16(-1) << MouseOutcome::Ignore;
        QTest::newRow("at the reference point")
            << Show << QPoint(0, 0) << qint16(1) << MouseOutcome::Ignore;
        QTest::newRow("left of and above the client area")
            << Show << QPoint(-15, -15) << qint16(-1) << MouseOutcome::EndProgram;
        QTest::newRow("settings mode ignores, not wandering")
            << RunMode::Settings << QPoint(75, 75) << qint16(-1) << MouseOutcome::Ignore;
        QTest::newRow("settings mode ignores, wandering")
            << RunMode::Settings << QPoint(75, 75) << qint16(1) << MouseOutcome::Ignore;
    }
    void mouse() {
        QFETCH(RunMode, mode);
        QFETCH(QPoint, twips);
        QFETCH(qint16, wanderOn);
        QFETCH(MouseOutcome, outcome);
        QCOMPARE(mouseMoveOutcome(mode, twips, MouseRef, wanderOn), outcome);
    }
};

} // namespace

REGISTER_SUITE(TestRules);
#include "test_rules.moc"
