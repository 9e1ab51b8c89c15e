/*
 * Tests what the main window does with the diary. Each test builds a `Started` window for a fixed
 * day and set of settings, then drives its check boxes, scroll bar and side-grid cells. It then
 * checks the shared state in `s.h.state`, the windows that `s.h.windows` has loaded, the cell
 * colours and the month files named year plus month with `.CAL`. In those files each day is stored
 * as an "@DD" line followed by its text. The day a cell stands for is its index minus the month's
 * first weekday, counting Sunday as 1, plus one.
 */
#include "tests/mainwin/started_main_window.h"

#include "mainwin/core/side_grid.h"
#include "tests/support/suites.h"

#include <QFile>
#include <QPlainTextEdit>
#include <QTest>

using testing::settingsWith;
using testing::Started;
namespace colors = platform::colors;

namespace {

// Started with "日記" and "予定" checked.
QStringList diaryAndMarks() {
    return settingsWith({{31, QStringLiteral("Y")}, {33, QStringLiteral("Y")}});
}

// `setPlainText` replaces the whole text, so an empty string saves an emptied day. Clicking
// `SSCommand1` runs the form's own save, which the tests expect to unload the diary afterwards.
void typeAndSave(views::Form3& diary, const QString& text) {
    diary.Text1->setPlainText(text);
    diary.SSCommand1->click();
}

QByteArray fileBytes(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<none>");
}

} // namespace

class TestForm1Diary : public QObject {
    Q_OBJECT
private slots:
    // Saving closes the diary (`DiaryWindowState` goes from 1 to -1) and writes the day to the
    // month's file. A marked day turns `DiaryDay`, but `DiaryToday` if it is today. Saving an
    // empty text turns the cell grey again.
    void dayClickSavesAndMarksTheDay() {
        Started s(QDate(2026, 12, 11), diaryAndMarks());
        QTest::mouseClick(s.cellOfDay(5), Qt::LeftButton);
        auto* diary = s.h.windows->find<views::Form3>();
        QVERIFY(diary && diary->isVisible());
        QCOMPARE(s.h.state.DiaryWindowState, qint16(1));
        QCOMPARE(diary->SSPanel1->caption(), QStringLiteral("2026年12月5日(土)"));
        typeAndSave(*diary, QStringLiteral("忘年会"));
        // `QTRY_VERIFY` keeps retrying until its timeout, so the unload may come after the click's
        // own event has been handled.
        QTRY_VERIFY(!s.h.windows->isLoaded<views::Form3>());
        QCOMPARE(s.h.state.DiaryWindowState, qint16(-1));
        QCOMPARE(s.cellOfDay(5)->backColor(), mainwin::sidecolors::DiaryDay);
        const auto lines = platform::readLines(s.h.path(QStringLiteral("202612.CAL")));
        QCOMPARE(*lines, QStringList({QStringLiteral("@05"), QStringLiteral("忘年会")}));

        QTest::mouseClick(s.cellOfDay(11), Qt::LeftButton); // today: light red when marked
        typeAndSave(*s.h.windows->find<views::Form3>(), QStringLiteral("会議"));
        QCOMPARE(s.cellOfDay(11)->backColor(), mainwin::sidecolors::DiaryToday);

        QTest::mouseClick(s.cellOfDay(5), Qt::LeftButton); // emptied: grey again
        typeAndSave(*s.h.windows->find<views::Form3>(), QString());
        QCOMPARE(s.cellOfDay(5)->backColor(), colors::Grey);
    }

    void marksFollowTheBoxAndTheMonth() {
        Started s(QDate(2026, 12, 11));
        platform::writeLines(s.h.path(QStringLiteral("202611.CAL")),
                             {QStringLiteral("@03"), QStringLiteral("文化祭")});
        // The scroll value is the month shown: 11 is November 2026, as the diary caption in
        // `monthChangeAndResizeCloseTheDiary` confirms.
        s.form->VScroll2->setValue(11);
        QCOMPARE(s.cellOfDay(3)->backColor(), colors::Grey);
        // Box 6 only decides whether read marks are coloured; turning it off greys the cell, but
        // `DiaryMarks` still holds the 3rd.
        s.form->SSCheck[6]->setValue(true);
        QCOMPARE(s.cellOfDay(3)->backColor(), mainwin::sidecolors::DiaryDay);
        s.form->SSCheck[6]->setValue(false);
        QCOMPARE(s.cellOfDay(3)->backColor(), colors::Grey);
        QCOMPARE(s.h.state.DiaryMarks[3], qint16(1)); // the marks stay as read
    }

    void diaryBoxOffOpensNothing() {
        Started s(QDate(2026, 12, 11));
        QTest::mouseClick(s.cellOfDay(7), Qt::LeftButton);
        // December 2026 starts on a Tuesday (3, counting Sunday as 1), so the 7th is cell 7 + 3 −
        // 1 = 9. The click selects it even though no diary opens.
        QCOMPARE(s.h.state.SelectedCell, qint16(9));
        QVERIFY(!s.h.windows->isLoaded<views::Form3>());
    }

    void dayClickKeepsAnOpenDiaryInFrontWithTheWindow() {
        Started s(QDate(2026, 12, 11), diaryAndMarks());
        QTest::mouseClick(s.cellOfDay(5), Qt::LeftButton);
        s.form->SSCheck[4]->setValue(false); // the open diary stays open
        s.form->SSCheck[5]->setValue(true);
        // Counted just before the click, so the comparison measures only the request that this
        // click makes.
        const int requests = s.h.screen.onTopRequests;
        QTest::mouseClick(s.cellOfDay(7), Qt::LeftButton);
        QCOMPARE(s.h.screen.onTopRequests, requests + 1);
        QVERIFY(s.h.screen.lastOnTop);
        QCOMPARE(s.h.state.SelectedCell, qint16(9));
    }

    void monthChangeAndResizeCloseTheDiary() {
        Started s(QDate(2026, 12, 11), diaryAndMarks());
        // Shown first, so that the later resize and minimize act on a window the system displays.
        s.form->show();
        QTest::mouseClick(s.cellOfDay(5), Qt::LeftButton);
        s.form->VScroll2->setValue(11);
        QVERIFY(!s.h.windows->isLoaded<views::Form3>());
        QTest::mouseClick(s.cellOfDay(5), Qt::LeftButton);
        QCOMPARE(s.h.windows->find<views::Form3>()->SSPanel1->caption(),
                 QStringLiteral("2026年11月5日(木)"));
        // A width change of only 10 pixels is already enough to close the diary.
        s.form->resize(s.form->width() + 10, s.form->height());
        QVERIFY(!s.h.windows->isLoaded<views::Form3>());
        QTest::mouseClick(s.cellOfDay(6), Qt::LeftButton);
        s.form->showMinimized();
        QVERIFY(!s.h.windows->isLoaded<views::Form3>());
    }

    void clickOutsideTheMonthOfAFrozenGridIsIgnored() {
        Started s(QDate(2026, 12, 11), diaryAndMarks());
        s.form->SSCheck[3]->setValue(true);
        s.form->VScroll2->setValue(2); // February 2026 starts on a Sunday: cell 3 is day 3
        // Frozen on December, cell 33 shows the 31st (31 + 3 − 1). In February, which starts on a
        // Sunday, it maps to day 33, past the 28th, so nothing opens and `SelectedCell` stays 0.
        QTest::mouseClick(s.form->SSPanel1[33], Qt::LeftButton); // December's 31st
        QVERIFY(!s.h.windows->isLoaded<views::Form3>());
        QCOMPARE(s.h.state.SelectedCell, qint16(0));
    }

    // Only the painting freezes: the diary opened from a frozen grid is the shown month's, its
    // save keeps that month's other days, and the grid keeps December's days and colours.
    void frozenGridOpensAndSavesTheShownMonth() {
        Started s(QDate(2026, 12, 11), diaryAndMarks(), [](testing::Harness& h) {
            platform::writeLines(h.path(QStringLiteral("202612.CAL")),
                                 {QStringLiteral("@06"), QStringLiteral("DEC6")});
            platform::writeLines(h.path(QStringLiteral("202611.CAL")),
                                 {QStringLiteral("@06"), QStringLiteral("NOV6"),
                                  QStringLiteral("@20"), QStringLiteral("NOV20")});
        });
        // December's bytes are taken before the save, to prove that saving November leaves that
        // file untouched.
        const QByteArray december = fileBytes(s.h.path(QStringLiteral("202612.CAL")));
        s.form->SSCheck[3]->setValue(true);
        s.form->VScroll2->setValue(11); // November 2026 starts on a Sunday: cell 6 is the 6th
        // The state follows November's 30 days even though the frozen grid still paints December.
        QCOMPARE(s.h.state.DaysInMonth, qint16(30));
        // December's 4th sits in cell 4 + 3 − 1 = 6, the same cell that November's 6th has.
        QCOMPARE(s.form->SSPanel1[6]->caption(), QStringLiteral("4"));
        QTest::mouseClick(s.form->SSPanel1[6], Qt::LeftButton);
        auto* diary = s.h.windows->find<views::Form3>();
        QVERIFY(diary && diary->isVisible());
        QCOMPARE(diary->SSPanel1->caption(), QStringLiteral("2026年11月6日(金)"));
        QCOMPARE(diary->Text1->toPlainText(), QStringLiteral("NOV6"));
        typeAndSave(*diary, QStringLiteral("NEW6"));
        QCOMPARE(*platform::readLines(s.h.path(QStringLiteral("202611.CAL"))),
                 QStringList({QStringLiteral("@06"), QStringLiteral("NEW6"), QStringLiteral("@20"),
                              QStringLiteral("NOV20")}));
        QCOMPARE(fileBytes(s.h.path(QStringLiteral("202612.CAL"))), december);
        QCOMPARE(s.form->SSPanel1[6]->backColor(), colors::Grey); // no mark on December's 4th
        QCOMPARE(s.form->SSPanel1[8]->backColor(), mainwin::sidecolors::DiaryDay); // its 6th

        // Unfreezing repaints November. Cell 6 now shows the 6th with its mark, and cell 8
        // (November's 8th, which has no text) turns grey.
        s.form->SSCheck[3]->setValue(false);
        QCOMPARE(s.form->SSPanel1[6]->caption(), QStringLiteral("6"));
        QCOMPARE(s.form->SSPanel1[6]->backColor(), mainwin::sidecolors::DiaryDay);
        QCOMPARE(s.form->SSPanel1[8]->backColor(), colors::Grey);
    }

    // "停止" restored at start-up: the grid is never painted, yet the month is read and a
    // cell stands for its day of the shown month.
    void frozenAtStartUpReadsTheMonth() {
        // Setting 25 goes with the diary's 31, and the December file holds a text for the 11th
        // before start-up.
        Started s(QDate(2026, 12, 11),
                  settingsWith({{25, QStringLiteral("Y")}, {31, QStringLiteral("Y")}}),
                  [](testing::Harness& h) {
                      platform::writeLines(h.path(QStringLiteral("202612.CAL")),
                                           {QStringLiteral("@11"), QStringLiteral("会議")});
                  });
        // No painting happened, yet the reads below show that the month's day count and texts were
        // loaded.
        QCOMPARE(s.paintings, 0);
        QCOMPARE(s.h.state.DaysInMonth, qint16(31));
        QCOMPARE(s.h.state.DiaryTexts[11], QStringLiteral("会議"));
        QTest::mouseClick(s.cellOfDay(11), Qt::LeftButton);
        auto* diary = s.h.windows->find<views::Form3>();
        QVERIFY(diary && diary->isVisible());
        QCOMPARE(diary->SSPanel1->caption(), QStringLiteral("2026年12月11日(金)"));
        QCOMPARE(diary->Text1->toPlainText(), QStringLiteral("会議"));
        QVERIFY(diary->SSCommand1->isEnabled());
    }

    // Setting 32 opens the schedule list at start with one line per day: 31 for December, 30 for
    // November. Each line shows the holiday name in parentheses.
    void scheduleListFollowsTheMonth() {
        Started s(QDate(2026, 12, 11), settingsWith(32, QStringLiteral("Y")));
        auto* list = s.h.windows->find<views::Form7>();
        QVERIFY(list);
        QCOMPARE(list->List1->count(), 31);
        s.form->VScroll2->setValue(11);
        QCOMPARE(list->List1->count(), 30);
        QCOMPARE(list->List1->item(2)->text(), QStringLiteral("  3 ｜ 火 ｜ (文化の日)"));
        // Closing the list's own window unchecks box 11. Checking the box again reopens the list
        // for the current month, and unchecking it unloads the list.
        list->close();
        QVERIFY(!s.form->SSCheck[11]->value());
        s.form->SSCheck[11]->setValue(true);
        QCOMPARE(s.h.windows->find<views::Form7>()->List1->count(), 30);
        s.form->SSCheck[11]->setValue(false);
        QVERIFY(!s.h.windows->isLoaded<views::Form7>());
    }
};

REGISTER_SUITE(TestForm1Diary);
#include "test_main_window_diary.moc"
