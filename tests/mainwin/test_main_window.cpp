/*
 * Tests the main window through the Started fixture, which fixes the harness clock, optionally
 * writes a settings file and loads the window with its sub-windows defined. The cases cover
 * start-up captions and shared state, the month side grid and its colours, and the year and month
 * bars. They also cover keyboard handling, printing through the scripted dialog and fake printer,
 * restored settings boxes, and ownership of opened windows. Each case builds its own Started, so
 * no state passes between cases.
 */
#include "mainwin/widgets/main_window.h"
#include "platform/session/window_owner.h"
#include "tests/mainwin/started_main_window.h"
#include "tests/support/suites.h"

#include <QSignalSpy>
#include <QTest>

using mainwin::Form1;
using testing::settingsWith;
using testing::Started;
namespace colors = platform::colors;

class TestForm1 : public QObject {
    Q_OBJECT
private slots:
    void startUpCaptions() {
        Started s(QDate(2026, 12, 11));
        QCOMPARE(s.form->windowTitle(), QStringLiteral("VELDOR Ver.3.6"));
        QCOMPARE(s.form->SSPanel50->caption(), QStringLiteral("2026年12月11日(金)"));
        QCOMPARE(s.form->SSPanel51->caption(), QStringLiteral("2026年"));
        QCOMPARE(s.form->SSPanel52->caption(), QStringLiteral("12月"));
        QCOMPARE(s.h.state.ViewYear, qint16(2026));
        QCOMPARE(s.h.state.ViewMonth, qint16(12));
        // 11 December 2026 is a Friday, so the 1st falls on a Tuesday, which is 3 when Sunday
        // counts as 1.
        QCOMPARE(s.h.state.FirstWeekday, qint16(3));
        QCOMPARE(s.h.state.DaysInMonth, qint16(31));
        QCOMPARE(s.h.state.WeekdayNames[1], QStringLiteral("日"));
        QCOMPARE(s.h.state.MaxFormHeight, 15300);
        QCOMPARE(s.h.state.ScreenClass, qint16(1));
        QVERIFY(s.form->findChild<platform::SSCheck*>(QStringLiteral("SSCheck13")));
        // Panel array members are named with their index in parentheses.
        QVERIFY(s.form->findChild<platform::SSPanel*>(QStringLiteral("SSPanel1(42)")));
    }

    void startUpPaintsOnceInJanuaryTwiceOtherwise() {
        // The counts come from SideGridPainted, which the fixture connects to its paintings
        // counter.
        QCOMPARE(Started(QDate(2027, 1, 1)).paintings, 1);
        QCOMPARE(Started(QDate(2026, 12, 11)).paintings, 2);
    }

    void sideGridOfDecember2026() {
        Started s(QDate(2026, 12, 11));
        // cellOfDay(d) is index d + FirstWeekday - 1, so the 1st is 1 + 3 - 1 = 3; index 2 is the
        // blank Monday before it, and day 31 ends at index 33, so 34 is disabled.
        QCOMPARE(s.cellOfDay(1), s.form->SSPanel1[3]);
        QCOMPARE(s.form->SSPanel1[2]->caption(), QString());
        QVERIFY(!s.form->SSPanel1[2]->isEnabled());
        QVERIFY(!s.form->SSPanel1[34]->isEnabled());
        QVERIFY(s.form->SSPanel1[33]->isEnabled());
        QCOMPARE(s.cellOfDay(31)->caption(), QStringLiteral("31"));
        // Only today, the 11th, has a white background; other days are grey.
        QCOMPARE(s.cellOfDay(11)->backColor(), colors::White);
        QCOMPARE(s.cellOfDay(12)->backColor(), colors::Grey);
        // 5 and 6 December 2026 are a Saturday and a Sunday; the 23rd is a Wednesday but red as a
        // holiday.
        QCOMPARE(s.cellOfDay(5)->foreColor(), colors::Blue); // Saturday
        QCOMPARE(s.cellOfDay(6)->foreColor(), colors::Red);  // Sunday
        QCOMPARE(s.cellOfDay(23)->foreColor(), colors::Red); // holiday
        QCOMPARE(s.cellOfDay(22)->foreColor(), colors::Black);
        // The holiday name is appended only on days that have one.
        QCOMPARE(s.cellOfDay(23)->accessibleName(), QStringLiteral("12月23日 水曜日 天皇誕生日"));
        QCOMPARE(s.cellOfDay(24)->accessibleName(), QStringLiteral("12月24日 木曜日"));
    }

    void monthWrapsWithinTheYear() {
        Started s(QDate(2026, 12, 11));
        // One step forward from December wraps to January, and the year stays 2026.
        s.form->VScroll2->triggerAction(QAbstractSlider::SliderSingleStepAdd);
        QCOMPARE(s.h.state.ViewMonth, qint16(1));
        QCOMPARE(s.form->VScroll2->value(), 1);
        QCOMPARE(s.form->SSPanel52->caption(), QStringLiteral("1月"));
        QCOMPARE(s.form->SSPanel51->caption(), QStringLiteral("2026年"));
        // January 2026: the 12th, its second Monday, is red; today is not in this month.
        QCOMPARE(s.cellOfDay(12)->foreColor(), colors::Red);
        // The 11th is grey because today's month is not the shown month.
        QCOMPARE(s.cellOfDay(11)->backColor(), colors::Grey);
        s.form->VScroll2->triggerAction(QAbstractSlider::SliderSingleStepSub);
        QCOMPARE(s.h.state.ViewMonth, qint16(12));
        QCOMPARE(s.form->SSPanel52->caption(), QStringLiteral("12月"));
        QCOMPARE(s.h.state.ViewYear, qint16(2026));
        QCOMPARE(s.cellOfDay(11)->backColor(), colors::White);
    }

    void yearBarStopsAtItsBounds() {
        Started s(QDate(2026, 12, 11));
        // Setting each bound and then stepping beyond it leaves the year clamped at 9999 and at
        // 100.
        s.form->VScroll1->setValue(9999);
        s.form->VScroll1->triggerAction(QAbstractSlider::SliderSingleStepAdd);
        QCOMPARE(s.h.state.ViewYear, qint16(9999));
        QCOMPARE(s.form->SSPanel51->caption(), QStringLiteral("9999年"));
        s.form->VScroll1->setValue(100);
        s.form->VScroll1->triggerAction(QAbstractSlider::SliderSingleStepSub);
        QCOMPARE(s.h.state.ViewYear, qint16(100));
        // Qt numbers Monday 1 to Sunday 7, so % 7 + 1 maps Sunday to 1 and Monday to 2, matching
        // FirstWeekday for December of year 100.
        QCOMPARE(int(s.h.state.FirstWeekday), QDate(100, 12, 1).dayOfWeek() % 7 + 1);
    }

    // The bars step by their arrows only: no right-click menu jumps to 9999 or either end.
    void barsHaveNoRightClickMenu() {
        Started s(QDate(2026, 12, 11));
        for (QScrollBar* bar : {s.form->VScroll1, s.form->VScroll2})
            QCOMPARE(bar->contextMenuPolicy(), Qt::PreventContextMenu);
    }

    void frozenGridKeepsTheOldMonth() {
        Started s(QDate(2026, 12, 11));
        // With SSCheck[3] set, the month caption follows the bar but the grid keeps December and
        // is not repainted, so paintings stays at the 2 from start-up.
        s.form->SSCheck[3]->setValue(true);
        s.form->VScroll2->setValue(11);
        QCOMPARE(s.form->SSPanel52->caption(), QStringLiteral("11月"));
        QCOMPARE(s.form->SSPanel1[3]->caption(), QStringLiteral("1")); // still December's
        QCOMPARE(s.paintings, 2);
        s.form->SSCheck[3]->setValue(false);
        // Clearing it repaints once and shows November 2026, whose 1st is a Sunday at index 1.
        QCOMPARE(s.paintings, 3);
        QCOMPARE(s.form->SSPanel1[1]->caption(), QStringLiteral("1")); // 1 November, a Sunday
    }

    void shiftArrowsMoveThePicture() {
        Started s(QDate(2026, 12, 11));
        const QRect before = s.form->Image1->geometryTwips();
        // Ctrl+Shift+Up leaves the picture alone; plain Shift+arrows move it 100 twips per press,
        // even with focus on the year bar.
        QTest::keyClick(s.form->SSCheck[1], Qt::Key_Up, Qt::ShiftModifier | Qt::ControlModifier);
        QCOMPARE(s.form->Image1->geometryTwips(), before);
        for (int i = 0; i < 3; ++i) {
            QTest::keyClick(s.form->VScroll1, Qt::Key_Up, Qt::ShiftModifier);
        }
        QCOMPARE(s.form->Image1->geometryTwips().top(), before.top() - 300); // leaves the window
        QTest::keyClick(s.form, Qt::Key_Right, Qt::ShiftModifier);
        QCOMPARE(s.form->Image1->geometryTwips().left(), before.left() + 100);
        QCOMPARE(s.h.state.ViewYear, qint16(2026)); // the bar did not see the keys
    }

    void altAndCtrlArmBrowsing() {
        Started s(QDate(2026, 12, 11));
        QTest::keyClick(s.form, Qt::Key_Alt);
        QCOMPARE(s.form->BrowseStop, qint16(1));
        // A key sent to a check box still changes the form's BrowseStop.
        QTest::keyClick(s.form->SSCheck[1], Qt::Key_Control);
        QCOMPARE(s.form->BrowseStop, qint16(-1));
    }

    void cancelledPrintPrintsNothing() {
        Started s(QDate(2026, 12, 11));
        // The queued Cancel answers the print confirmation, so nothing reaches the fake printer.
        s.h.dialogs.answers.enqueue(platform::Answer::Cancel);
        s.form->SSCommand[3]->click();
        QCOMPARE(s.h.dialogs.asked.size(), 1);
        QCOMPARE(s.h.dialogs.asked[0].text, QStringLiteral("　　印刷しますか？"));
        QCOMPARE(s.h.dialogs.asked[0].title, QStringLiteral("印刷"));
        QCOMPARE(s.h.dialogs.asked[0].buttons, platform::Buttons::OkCancel);
        QVERIFY(s.h.printer.documents.isEmpty());
    }

    // "年間" shows the yearly calendar at the shown year each time it is pressed; the first
    // year of the bar draws too, though setting the bar to it changes nothing.
    void yearlyButtonShowsTheShownYear() {
        Started s(QDate(2026, 12, 11));
        // Set before the yearly window exists, so its first load takes 2030.
        s.form->VScroll1->setValue(2030);
        s.form->SSCommand[6]->click();
        views::Form12* yearly = s.h.windows->find<views::Form12>();
        QVERIFY(yearly && yearly->isVisible());
        QCOMPARE(yearly->SkeletonYear, qint16(2030));
        QCOMPARE(yearly->HScroll1->value(), 2030);
        QCOMPARE(yearly->drawing().value(0).text, QStringLiteral(" 2030 "));
        // Moving the yearly window's own bar to 2040 and pressing the button again resets it to
        // the main window's year in the same window.
        yearly->HScroll1->setValue(2040);
        s.form->SSCommand[6]->click();
        QCOMPARE(s.h.windows->find<views::Form12>(), yearly);
        QCOMPARE(yearly->SkeletonYear, qint16(2030));
        QCOMPARE(yearly->drawing().value(0).text, QStringLiteral(" 2030 "));
        yearly->SSCommand2->click();
        // Year 100 is the bar's lowest value, and the drawing must still show it.
        s.form->VScroll1->setValue(100);
        s.form->SSCommand[6]->click();
        QCOMPARE(s.h.windows->find<views::Form12>()->drawing().value(0).text,
                 QStringLiteral(" 100 "));
    }

    void printHidesTheCommandsOnThePage() {
        Started s(QDate(2026, 12, 11));
        // With Ok queued, one page the size of the form is printed; after printing, SSCheck[1] and
        // SSCommand[3] are visible while SSCommand[4] is hidden.
        s.h.dialogs.answers.enqueue(platform::Answer::Ok);
        s.form->SSCommand[3]->click();
        QCOMPARE(s.h.printer.documents.size(), 1);
        QCOMPARE(s.h.printer.documents[0].pages.size(), 1);
        QCOMPARE(s.h.printer.documents[0].pages[0].size(), s.form->size());
        QVERIFY(!s.form->SSCheck[1]->isHidden());
        QVERIFY(!s.form->SSCommand[3]->isHidden());
        QVERIFY(s.form->SSCommand[4]->isHidden());
    }

    void settingsRestoreTheBoxes() {
        Started s(QDate(2026, 12, 11), settingsWith(26, QStringLiteral("Y")));
        QVERIFY(s.form->SSCheck[5]->value());
        QVERIFY(!s.form->SSCheck[1]->value());
        QCOMPARE(s.h.screen.onTopRequests, 1);
        QVERIFY(s.h.screen.lastOnTop);
    }

    // Every box runs its action while the month is still 0; the start-up then brings every
    // view to the shown month.
    void everyBoxRestoredBeforeTheDateIsSet() {
        QStringList settings = settingsWith({});
        for (int line = 23; line <= 35; ++line) {
            settings[line - 1] = QStringLiteral("Y");
        }
        Started s(QDate(2026, 12, 11), settings);
        QVERIFY(!s.form->isVisible());
        QVERIFY(s.h.windows->find<memo::MemoWindow>()->isVisible());
        // The daily list holds December's 31 days, so it was filled after the month was set.
        QCOMPARE(s.h.windows->find<views::Form7>()->List1->count(), 31);
        QCOMPARE(s.form->Label3->text(), QStringLiteral("2026年12月"));
        QCOMPARE(s.form->Label1[3]->text(), QStringLiteral("1"));
        QVERIFY(!s.form->Label1[3]->isHidden());
        QVERIFY(!s.form->Image1->hasPicture()); // "ﾏｽｸ"
        QCOMPARE(s.h.state.DailyMode, qint16(-1));
        QCOMPARE(s.h.state.DiaryWindowState, qint16(-1));
        QCOMPARE(s.h.dialogs.asked.size(), 1); // "閲覧" without a daily list
        QCOMPARE(s.form->SSCommand[4]->caption(), QStringLiteral("一枚"));
    }

    void memoBoxOpensAndFollowsThePopUp() {
        Started s(QDate(2026, 12, 11), settingsWith(30, QStringLiteral("Y")));
        auto* memos = s.h.windows->find<memo::MemoWindow>();
        QVERIFY(memos && memos->isVisible()); // restored before the main window shows
        QVERIFY(!s.form->isVisible());
        // Closing the memo window clears SSCheck[8]; setting the box loads the window again, and
        // clearing it unloads it.
        memos->close();
        QVERIFY(!s.form->SSCheck[8]->value());
        s.form->SSCheck[8]->setValue(true);
        QVERIFY(s.h.windows->isLoaded<memo::MemoWindow>());
        s.form->SSCheck[8]->setValue(false);
        QVERIFY(!s.h.windows->isLoaded<memo::MemoWindow>());
    }

    void settingsDialogClosesWhenTheWindowResizes() {
        Started s(QDate(2026, 12, 11));
        s.form->show();
        // SSCommand[1] opens the settings dialog; growing the main window by 20 pixels unloads it.
        s.form->SSCommand[1]->click();
        QVERIFY(s.h.windows->find<views::Form2>()->isVisible());
        s.form->resize(s.form->width(), s.form->height() + 20);
        QVERIFY(!s.h.windows->isLoaded<views::Form2>());
    }

    // The windows the main window opens come up above it, also when it stays on top: the
    // window manager keeps a window above the one that owns it.
    void openedWindowsAreOwnedByTheMainWindow() {
        Started s(QDate(2026, 12, 11), settingsWith(26, QStringLiteral("Y")));
        s.form->show();
        // The two commands, the two boxes and the click on a day cell together open the four
        // windows checked below.
        s.form->SSCommand[1]->click();
        s.form->SSCommand[6]->click();
        s.form->SSCheck[11]->setValue(true);
        s.form->SSCheck[4]->setValue(true);
        QTest::mouseClick(s.form->SSPanel1[12], Qt::LeftButton);
        const QList<QWidget*> opened{
            s.h.windows->find<views::Form2>(), s.h.windows->find<views::Form12>(),
            s.h.windows->find<views::Form7>(), s.h.windows->find<views::Form3>()};
        for (QWidget* window : opened) {
            QVERIFY(window && window->isVisible());
            // Each must be a separate top-level window whose owner is the main window, not a child
            // widget.
            QCOMPARE(platform::ownerOf(*window), s.form);
            QVERIFY(window->isWindow());
        }
    }

    void endCommandAsksToEndTheProgram() {
        Started s(QDate(2026, 12, 11));
        QSignalSpy ended(s.form, &Form1::EndProgram);
        // The command only emits EndProgram, once; ending is left to whatever connects the signal.
        s.form->SSCommand[2]->click();
        QCOMPARE(ended.size(), 1);
    }
};

REGISTER_SUITE(TestForm1);
#include "test_main_window.moc"
