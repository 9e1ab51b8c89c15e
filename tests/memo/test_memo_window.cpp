/*
 * Drives MemoWindow through the MemoWorld harness. The harness writes a memo file with options and
 * a saved place, opens the popup, and exposes the shared memo state, a fake screen, and h, which
 * holds the scripted random source and the window registry. The tests cover start-up defaults, the
 * first memo's colour and size, expiry at start, timer enablement, a minimised start, ticks that
 * cycle and wander, clicks that step or open the editor, and the memo program's pointer and key
 * signals. Places are in twips, and sizes pass through the platform's pixel conversion.
 */
#include "memo_window_world.h"
#include "tests/support/suites.h"

#include "platform/core/file_writer.h"
#include "platform/core/twips.h"

#include <QPlainTextEdit>
#include <QSignalSpy>
#include <QTest>
#include <QTimer>

using namespace memo;
using namespace memo_test;

namespace {

// The tests expect important memos in red and all others in black in this role.
QColor textColour(const QPlainTextEdit& box) {
    return box.palette().color(QPalette::Active, QPalette::Text);
}

// A point on the window's own surface, left of the text box.
QPoint margin() {
    return platform::pixelPoint(60, 60);
}

// Three undated memos, so stepping from A shows B, then C, then wraps to A.
MemoList abc() {
    return listOf(
        {undated(QStringLiteral("A")), undated(QStringLiteral("B")), undated(QStringLiteral("C"))});
}

} // namespace

class TestMemoWindow : public QObject {
    Q_OBJECT

private slots:
    void startsWithoutFile_data() {
        QTest::addColumn<QString>("program");
        QTest::addColumn<QString>("caption");
        QTest::addColumn<int>("left");
        QTest::addColumn<int>("top");
        QTest::addColumn<int>("interval");
        QTest::addColumn<int>("seeds");
        // Without a file, each program uses its own default place, timer interval in milliseconds
        // and seeding. The calendar seeds once; the memo program does not seed at all.
        QTest::newRow("calendar") << "Veldor"
                                  << "メモ" << 1080 << 1500 << 50 << 1;
        QTest::newRow("memo program") << "Tabslip"
                                      << "TabSlipです" << 960 << 1068 << 111 << 0;
    }
    void startsWithoutFile() {
        QFETCH(QString, program);
        QFETCH(QString, caption);
        QFETCH(int, left);
        QFETCH(int, top);
        QFETCH(int, interval);
        QFETCH(int, seeds);
        MemoWorld world(programNamed(program));
        MemoWindow* w = world.openPopup();
        QCOMPARE(w->caption(), caption);
        // Twips land on whole pixels, so the place may drift by less than one pixel.
        QVERIFY(qAbs(w->leftTwips() - left) < platform::TwipsPerPixel);
        QVERIFY(qAbs(w->topTwips() - top) < platform::TwipsPerPixel);
        // Exactly one stay-on-top request is made, for this window, turning it on.
        QCOMPARE(world.screen.onTopCalls, (QList<QPair<QString, bool>>{{w->objectName(), true}}));
        QVERIFY(!w->isMinimized());
        // The window offers no maximise button.
        QVERIFY(!(w->windowFlags() & Qt::WindowMaximizeButtonHint));
        QCOMPARE(w->Text1->toPlainText(), QString());
        QVERIFY(w->Timer1->isActive());
        QCOMPARE(w->Timer1->interval(), interval);
        QCOMPARE(world.h.random.seeds.size(), seeds);
        // Both programs use the same light green background.
        QCOMPARE(w->palette().color(QPalette::Window), QColor(0xC0, 0xFF, 0xC0));
    }

    // The first memo shows at once, coloured and sized by its text.
    void showsFirstMemo_data() {
        QTest::addColumn<QString>("program");
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("important");
        QTest::addColumn<int>("windowHeight");
        QTest::addColumn<int>("textHeight");
        const QString ten = QStringLiteral("一二三四五六七八九十");
        QTest::newRow("10 characters, important") << "Veldor" << ten << 1 << 1488 << 492;
        QTest::newRow("11 characters")
            << "Veldor" << ten + QStringLiteral("a") << -1 << 1836 << 852;
        QTest::newRow("21 characters")
            << "Veldor" << ten + ten + QStringLiteral("a") << -1 << 2352 << 1322;
        QTest::newRow("memo program, 11 characters, important")
            << "Tabslip" << ten + QStringLiteral("a") << 1 << 1476 << 612;
        QTest::newRow("memo program, 21 characters")
            << "Tabslip" << ten + ten + QStringLiteral("a") << -1 << 1836 << 972;
    }
    void showsFirstMemo() {
        QFETCH(QString, program);
        QFETCH(QString, text);
        QFETCH(int, important);
        QFETCH(int, windowHeight);
        QFETCH(int, textHeight);
        MemoWorld world(programNamed(program));
        MemoEntry first = undated(text);
        first.Important = qint16(important);
        // 2400 and 3000 are whole pixels, so the saved place comes back exactly.
        world.writeFile(listOf({first, undated(QStringLiteral("next"))}), world.options(), 2400,
                        3000);
        MemoWindow* w = world.openPopup();
        QCOMPARE(w->Text1->toPlainText(), text);
        QCOMPARE(textColour(*w->Text1), important == 1 ? QColor(Qt::red) : QColor(Qt::black));
        QCOMPARE(w->leftTwips(), 2400);
        QCOMPARE(w->topTwips(), 3000);
        // The size table's window height includes the frame. Subtracting the frame taken from the
        // first band leaves the client height that QWidget::height reports.
        const int frame = world.program.sizes[0].windowHeight - world.program.popupClient.height();
        QCOMPARE(w->height(), platform::toPixels(windowHeight - frame));
        // The width stays at the client width whatever the band.
        QCOMPARE(w->width(), platform::toPixels(world.program.popupClient.width()));
        QCOMPARE(w->Text1->height(), platform::toPixels(textHeight));
    }

    // A width the user gave the window stays; each step sizes only the height.
    void stepKeepsTheUsersWidth_data() {
        QTest::addColumn<QString>("program");
        QTest::newRow("calendar") << "Veldor";
        QTest::newRow("memo program") << "Tabslip";
    }
    void stepKeepsTheUsersWidth() {
        QFETCH(QString, program);
        MemoWorld world(programNamed(program));
        world.writeFile(listOf({undated(QStringLiteral("short")),
                                undated(QStringLiteral("twenty-one characters"))}),
                        world.options());
        MemoWindow* w = world.openPopup();
        // The window is widened by 120 pixels, then steps to the 21-character memo. The width must
        // survive while the height takes band 2.
        const int wider = w->width() + 120;
        w->resize(wider, w->height());
        stepToNextMemo(world.memos);
        w->DisplayMsg();
        QCOMPARE(w->width(), wider);
        const int frame = world.program.sizes[0].windowHeight - world.program.popupClient.height();
        QCOMPARE(w->height(), platform::toPixels(world.program.sizes[2].windowHeight - frame));
    }

    void expiredMemosAreGoneAtStart() {
        MemoWorld world(VeldorMemo);
        MemoOptions options = world.options();
        options.DeadlineOn = 1;
        // The clock stands at 11 December 2026, 10:00.
        world.writeFile(listOf({dated(QStringLiteral("past"), 2026, 12, 11, 9),
                                dated(QStringLiteral("now"), 2026, 12, 11, 10)}),
                        options);
        // With DeadlineOn, memos are purged at start. At 10:00 the memo due at 9 is gone, and the
        // one due at 10 stays and shows.
        MemoWindow* w = world.openPopup();
        QCOMPARE(memoTexts(world.memos.List), QStringList{QStringLiteral("now")});
        QCOMPARE(w->Text1->toPlainText(), QStringLiteral("now"));
    }

    void timerRunsUnlessCyclingAndWanderingAreOff_data() {
        QTest::addColumn<int>("cycleOn");
        QTest::addColumn<int>("wanderOn");
        QTest::addColumn<bool>("active");
        // Both off stops the timer; either one alone keeps it running.
        QTest::newRow("both off") << -1 << -1 << false;
        QTest::newRow("cycling only") << 1 << -1 << true;
        QTest::newRow("wandering only") << -1 << 1 << true;
    }
    void timerRunsUnlessCyclingAndWanderingAreOff() {
        QFETCH(int, cycleOn);
        QFETCH(int, wanderOn);
        QFETCH(bool, active);
        MemoWorld world(VeldorMemo);
        MemoOptions options = world.options();
        options.CycleOn = qint16(cycleOn);
        options.WanderOn = qint16(wanderOn);
        world.writeFile(abc(), options);
        QCOMPARE(world.openPopup()->Timer1->isActive(), active);
    }

    // Minimised, the window shows nothing and stands still; restored, it goes on at the next
    // cycling step, which shows memo 2 (memo 1 of a list of one).
    void startsAsIcon_data() {
        QTest::addColumn<int>("memoCount");
        QTest::addColumn<QString>("afterRestore");
        QTest::newRow("three memos") << 3 << "2";
        QTest::newRow("one memo") << 1 << "1";
    }
    void startsAsIcon() {
        QFETCH(int, memoCount);
        QFETCH(QString, afterRestore);
        MemoWorld world(VeldorMemo);
        MemoOptions options = world.options();
        options.StartAsIcon = 1;
        options.CycleTicks = 2;
        world.writeFile(numberedList(memoCount), options);
        MemoWindow* w = world.openPopup();
        QVERIFY(w->isMinimized());
        QCOMPARE(w->Text1->toPlainText(), QString());
        for (int i = 0; i < 5; ++i)
            w->tick();
        // Five minimised ticks neither advance the cycle nor show any text.
        QCOMPARE(world.memos.MemoCurrent, qint16(1));
        QCOMPARE(w->Text1->toPlainText(), QString());

        w->setWindowState(Qt::WindowNoState);
        // With CycleTicks 2, the first tick after restoring only counts; the second steps and
        // displays.
        w->tick();
        QCOMPARE(w->Text1->toPlainText(), QString());
        w->tick();
        QCOMPARE(w->Text1->toPlainText(), afterRestore);
    }

    // Cycling every third tick while wandering by the scripted steps: 0.75 draws 15 twips, one
    // pixel, on each axis.
    void ticksCycleAndWander_data() {
        QTest::addColumn<QString>("program");
        QTest::newRow("calendar") << "Veldor";
        QTest::newRow("memo program") << "Tabslip";
    }
    void ticksCycleAndWander() {
        QFETCH(QString, program);
        MemoWorld world(programNamed(program));
        MemoOptions options = world.options();
        options.CycleTicks = 3;
        options.WanderOn = 1;
        world.writeFile(abc(), options, 1500, 2250);
        MemoWindow* w = world.openPopup();
        // Eight values cover four ticks at two per tick.
        world.h.random.values = QList<double>(8, 0.75);
        // With CycleTicks 3 the first two ticks keep showing A, and the third steps to B.
        const QStringList shown{QStringLiteral("A"), QStringLiteral("A"), QStringLiteral("B"),
                                QStringLiteral("B")};
        for (int i = 0; i < shown.size(); ++i) {
            w->tick();
            QCOMPARE(w->Text1->toPlainText(), shown[i]);
            // Each tick moves one pixel right and down. The start is a whole pixel, so the twips
            // compare exactly.
            QCOMPARE(w->leftTwips(), 1500 + 15 * (i + 1));
            QCOMPARE(w->topTwips(), 2250 + 15 * (i + 1));
        }
    }

    void clickStepsAndWraps() {
        MemoWorld world(VeldorMemo);
        world.writeFile(abc(), world.options());
        MemoWindow* w = world.openPopup();
        for (const QString& expected :
             {QStringLiteral("B"), QStringLiteral("C"), QStringLiteral("A")}) {
            // Clicks on the window's own surface step the memo, wrapping from C back to A.
            QTest::mouseClick(w, Qt::LeftButton, {}, margin());
            QCOMPARE(w->Text1->toPlainText(), expected);
        }
        // A click inside the text box does not step, so memo 1 stays current.
        QTest::mouseClick(w->Text1->viewport(), Qt::LeftButton);
        QCOMPARE(world.memos.MemoCurrent, qint16(1));
    }

    void memoProgramIgnoresClicks() {
        MemoWorld world(TabslipMemo);
        world.writeFile(abc(), world.options());
        MemoWindow* w = world.openPopup();
        QTest::mouseClick(w, Qt::LeftButton, {}, margin());
        QTest::mouseDClick(w, Qt::LeftButton, {}, margin());
        QCOMPARE(world.memos.MemoCurrent, qint16(1));
        // No editor window is loaded either.
        QVERIFY(!world.h.windows->isLoaded<MemoEditor>());
    }

    // Press, release, press, double-click, release: the first click steps once, the release
    // that ends the double-click does not.
    void doubleClickOpensEditorWithTheMemos() {
        MemoWorld world(VeldorMemo);
        world.writeFile(abc(), world.options());
        MemoWindow* w = world.openPopup();
        QTest::mouseClick(w, Qt::LeftButton, {}, margin());
        QTest::mousePress(w, Qt::LeftButton, {}, margin());
        QTest::mouseDClick(w, Qt::LeftButton, {}, margin());
        QTest::mouseRelease(w, Qt::LeftButton, {}, margin());
        // Only the first click stepped, from A to B.
        QCOMPARE(world.memos.MemoCurrent, qint16(2));
        auto* editor = world.h.windows->find<MemoEditor>();
        QVERIFY(editor);
        QVERIFY(editor->isVisible());
        // The editor lists every memo text and starts on memo 1, not on the current memo 2.
        QCOMPARE(editor->Combo1->items(), memoTexts(world.memos.List));
        QCOMPARE(editor->Combo1->text(), QStringLiteral("A"));
        QCOMPARE(world.memos.MemoSelected, qint16(1));
    }

    // Only the margin counts for mouse movements; keys typed in the text box stay there.
    void memoProgramReportsPointerAndKeys() {
        MemoWorld world(TabslipMemo);
        MemoWindow* w = world.openPopup();
        QSignalSpy moved(w, &MemoWindow::MouseMovedOver);
        QSignalSpy keyed(w, &MemoWindow::KeyPressedOnWindow);
        // Pixel (4, 6) lies in the margin. The signal reports it as 60, 90, which is 15 units per
        // pixel.
        QMouseEvent overMargin(QEvent::MouseMove, QPointF(4, 6), w->mapToGlobal(QPointF(4, 6)),
                               Qt::NoButton, Qt::NoButton, Qt::NoModifier);
        QApplication::sendEvent(w, &overMargin);
        const QPointF inBox = QPointF(w->Text1->geometry().center());
        QMouseEvent overBox(QEvent::MouseMove, inBox, w->mapToGlobal(inBox), Qt::NoButton,
                            Qt::NoButton, Qt::NoModifier);
        // A move over the text box emits nothing.
        QApplication::sendEvent(w, &overBox);
        QCOMPARE(moved.size(), 1);
        QCOMPARE(moved.first().first().toPoint(), QPoint(60, 90));

        // Keys typed in the text box, Escape included, never reach the window's signal. A key on
        // the window itself emits once.
        QTest::keyClick(w->Text1, Qt::Key_A);
        QTest::keyClick(w->Text1, Qt::Key_Escape);
        QCOMPARE(keyed.size(), 0);
        QTest::keyClick(w, Qt::Key_A);
        QCOMPARE(keyed.size(), 1);
    }
};

REGISTER_SUITE(TestMemoWindow);
#include "test_memo_window.moc"
