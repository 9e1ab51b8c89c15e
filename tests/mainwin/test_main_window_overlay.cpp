#include "tests/mainwin/started_main_window.h"

#include "platform/core/twips.h"
#include "platform/widgets/vbcolor_qt.h"
#include "tests/support/suites.h"

#include <QTest>

using testing::settingsWith;
using testing::Started;
using testing::writePicture;
namespace colors = platform::colors;

namespace {

// Label1 holds the month grid, so day d sits at index d + FirstWeekday - 1. For December 2026 the
// 1st is Label1[3], which puts FirstWeekday at 3 and the 23rd at Label1[25]. The label's text
// colour is turned back into a VbColor so it compares with colors::.
platform::VbColor overlayColor(const Started& s, int day) {
    const QWidget* label = s.form->Label1[day + s.h.state.FirstWeekday - 1];
    return platform::fromQColor(label->palette().color(QPalette::WindowText));
}

// A daily list with a header and the given picture files.
void writeDailyList(const testing::Harness& h, const QStringList& paths) {
    // The header is the entry count twice, then 0 in the position line that a daily pick rewrites,
    // then the start-up date. Two paths give 2, 2, 0, 20261211, path, path.
    QStringList lines{QString::number(paths.size()), QString::number(paths.size()),
                      QStringLiteral("0"), QStringLiteral("20261211")};
    platform::writeLines(h.path(QStringLiteral("DAYCAL.DEF")), lines + paths);
}

} // namespace

class TestForm1Overlay : public QObject {
    Q_OBJECT
private slots:
    // Checking SSCheck[7] moves Image1 to 10, 10 twips and hides the listed controls. SSCheck[12]
    // stays at the top-left corner and SSCheck[14] at the right edge.
    void largestLayoutWritesTheMonthOverThePicture() {
        Started s(QDate(2026, 12, 11));
        s.form->show();
        s.form->SSCheck[7]->setValue(true);
        QCOMPARE(s.form->Image1->geometryTwips().topLeft(), QPoint(10, 10));
        for (QWidget* hidden :
             {static_cast<QWidget*>(s.form->SSCommand[1]),
              static_cast<QWidget*>(s.form->SSCheck[7]), static_cast<QWidget*>(s.form->SSPanel1[5]),
              static_cast<QWidget*>(s.form->SSFrame1), static_cast<QWidget*>(s.form->VScroll2)}) {
            QVERIFY2(hidden->isHidden(), qPrintable(hidden->objectName()));
        }
        QVERIFY(s.form->SSCheck[12]->isVisible());
        QCOMPARE(s.form->SSCheck[12]->pos(), QPoint(0, 0));
        QVERIFY(s.form->SSCheck[14]->isVisible());
        QCOMPARE(s.form->SSCheck[14]->geometry().right(), s.form->width() - 1);
        QVERIFY(s.form->Label1[3]->isVisible());
        QCOMPARE(s.form->Label3->text(), QStringLiteral("2026年12月"));
        QCOMPARE(s.form->Label1[3]->text(), QStringLiteral("1"));
        // December 2026 begins on a Tuesday, its 1st in Label1[3], so the 5th is a Saturday. The
        // 11th is today yet stays Navy.
        QCOMPARE(overlayColor(s, 23), colors::Red);
        QCOMPARE(overlayColor(s, 5), colors::Cyan);
        QCOMPARE(overlayColor(s, 11), colors::Navy); // no today marking over the picture
    }

    void overlayColours_data() {
        QTest::addColumn<int>("month");
        QTest::addColumn<int>("day");
        QTest::addColumn<quint32>("colour");
        // The rows hold raw quint32 colour values because the column is declared that way. The row
        // names give the May 2026 weekdays: the 3rd a Sunday, the 5th a Tuesday, the 2nd a
        // Saturday.
        QTest::newRow("4 May between the holidays") << 5 << 4 << colors::Red.value();
        QTest::newRow("3 May, a Sunday holiday") << 5 << 3 << colors::Red.value();
        QTest::newRow("6 May after a Tuesday holiday") << 5 << 6 << colors::Navy.value();
        QTest::newRow("2 May, a Saturday") << 5 << 2 << colors::Cyan.value();
        QTest::newRow("1 August, a Saturday") << 8 << 1 << colors::Cyan.value();
        QTest::newRow("3 August") << 8 << 3 << colors::Navy.value();
    }
    void overlayColours() {
        QFETCH(int, month);
        QFETCH(int, day);
        QFETCH(quint32, colour);
        Started s(QDate(2026, 12, 11), settingsWith(35, QStringLiteral("Y")));
        s.form->SSCheck[14]->setValue(true);
        s.form->VScroll2->setValue(month);
        QCOMPARE(overlayColor(s, day).value(), colour);
    }

    void saturdayHolidayIsRedOverThePicture() {
        Started s(QDate(2026, 12, 11), settingsWith(35, QStringLiteral("Y")));
        // VScroll1 sets the year to 2001. There 3 November is both a Saturday and a holiday, and
        // holiday red wins over Saturday cyan; the 10th, a plain Saturday, stays cyan.
        s.form->VScroll1->setValue(2001);
        s.form->SSCheck[14]->setValue(true);
        s.form->VScroll2->setValue(11);
        QCOMPARE(s.form->Label3->text(), QStringLiteral("2001年11月"));
        QCOMPARE(overlayColor(s, 3), colors::Red);
        QCOMPARE(overlayColor(s, 10), colors::Cyan);
    }

    void hideBoxLeavesOnlyThePicture() {
        Started s(QDate(2026, 12, 11), settingsWith(35, QStringLiteral("Y")));
        s.form->show();
        s.form->SSCheck[14]->setValue(true);
        // Checking SSCheck[12] hides the overlay labels and the year bar, and also clears and
        // hides SSCheck[14]. Once SSCheck[12] is unchecked, the panel and year bar come back, but
        // Label1[5] and SSCommand[4] stay hidden.
        s.form->SSCheck[12]->setValue(true);
        QVERIFY(s.form->Label1[5]->isHidden());
        QVERIFY(s.form->SSCheck[14]->isHidden());
        QVERIFY(!s.form->SSCheck[14]->value());
        QVERIFY(s.form->VScroll1->isHidden());
        QVERIFY(s.form->SSCheck[12]->isVisible());
        s.form->SSCheck[12]->setValue(false);
        QVERIFY(s.form->SSPanel1[5]->isVisible());
        QVERIFY(s.form->VScroll1->isVisible());
        // Positions are given in twips and converted: the year bar at x 3600, SSCheck[12] at 960,
        // 3000.
        QCOMPARE(s.form->VScroll1->x(), platform::toPixels(3600));
        QVERIFY(s.form->SSCommand[4]->isHidden());
        QVERIFY(s.form->Label1[5]->isHidden());
        QCOMPARE(s.form->SSCheck[12]->pos(), platform::pixelPoint(960, 3000));
    }

    void dateBarsKeepThePointerOnTheMonthBar() {
        Started s(QDate(2026, 12, 11), settingsWith(35, QStringLiteral("Y")));
        s.form->show();
        s.form->SSCheck[14]->setValue(true);
        QCOMPARE(s.form->VScroll2->geometry().right(), s.form->width() - 1);
        // 13 is one past December, so the month bar wraps to January. The cursor is moved once and
        // must end inside the bar's rectangle on the screen, built from its mapped top-left and
        // its size.
        s.form->VScroll2->setValue(13);
        QCOMPARE(s.h.screen.cursorMoves, 1); // by the change to January the wrap makes
        const QRect bar(s.form->VScroll2->mapToGlobal(QPoint(0, 0)), s.form->VScroll2->size());
        QVERIFY(bar.contains(s.h.screen.cursor));
        QCOMPARE(s.form->Label3->text(), QStringLiteral("2026年1月"));
    }

    void browsingOneByOne() {
        Started s(QDate(2026, 12, 11), settingsWith(23, QStringLiteral("Y")));
        writeDailyList(s.h, {writePicture(s.h, QStringLiteral("a.bmp"), {10, 20}),
                             s.h.path(QStringLiteral("gone.bmp")),
                             writePicture(s.h, QStringLiteral("b.bmp"), {30, 20})});
        // Checking SSCheck[13] shows SSCommand[4] with its single-step caption, and each click
        // loads the next list entry. a.bmp, 10x20 pixels, reads 150x300 twips and b.bmp, 30x20,
        // reads 450x300, so the size tells which file is shown.
        s.form->SSCheck[13]->setValue(true);
        QCOMPARE(s.form->SSCommand[4]->caption(), QStringLiteral("一枚"));
        QVERIFY(!s.form->SSCommand[4]->isHidden());
        s.form->SSCommand[4]->click();
        QCOMPARE(s.form->Image1->pictureSizeTwips(), QSize(150, 300));
        s.form->SSCommand[4]->click(); // the missing picture is skipped
        QCOMPARE(s.form->Image1->pictureSizeTwips(), QSize(450, 300));
        s.form->SSCommand[4]->click(); // the end of the list: nothing more
        QCOMPARE(s.form->Image1->pictureSizeTwips(), QSize(450, 300));
        QVERIFY(s.h.dialogs.asked.isEmpty());
        s.form->SSCheck[13]->setValue(false);
        QVERIFY(s.form->SSCommand[4]->isHidden());
        QCOMPARE(s.form->SSCommand[4]->caption(), QString());
    }

    void continuousBrowsingStopsAtAlt() {
        Started s(QDate(2026, 12, 11), settingsWith(23, QStringLiteral("Y")));
        writeDailyList(s.h, {writePicture(s.h, QStringLiteral("a.bmp"), {10, 20}),
                             writePicture(s.h, QStringLiteral("b.bmp"), {30, 20})});
        // A right click checks SSCheck[13] in the continuous mode, which gives SSCommand[4] its
        // other caption; a second right click unchecks it.
        QTest::mouseClick(s.form->SSCheck[13], Qt::RightButton);
        QVERIFY(s.form->SSCheck[13]->value());
        QCOMPARE(s.form->SSCommand[4]->caption(), QStringLiteral("連続"));
        // Alt pressed before the click stops the run before the first picture. After Control the
        // same click runs through both entries and leaves b.bmp at 450x300 twips.
        QTest::keyClick(s.form, Qt::Key_Alt);
        s.form->SSCommand[4]->click();
        QVERIFY(!s.form->Image1->hasPicture()); // stopped before the first picture
        QTest::keyClick(s.form, Qt::Key_Control);
        s.form->SSCommand[4]->click();
        QCOMPARE(s.form->Image1->pictureSizeTwips(), QSize(450, 300)); // ran to the end
        QTest::mouseClick(s.form->SSCheck[13], Qt::RightButton);
        QVERIFY(!s.form->SSCheck[13]->value());
    }

    void browsingAClosedListDoesNothing() {
        Started s(QDate(2026, 12, 11), settingsWith(23, QStringLiteral("Y")));
        writeDailyList(s.h, {writePicture(s.h, QStringLiteral("a.bmp"), {10, 20})});
        s.form->SSCheck[13]->setValue(true);
        // Only the counter changes and no file is touched, yet the click after it loads nothing.
        ++s.h.state.FilesClosedCount; // another operation closed every open file
        s.form->SSCommand[4]->click();
        QVERIFY(!s.form->Image1->hasPicture());
    }

    void missingListIsReportedOnce() {
        Started s(QDate(2026, 12, 11));
        // No DAYCAL.DEF is written, so checking SSCheck[13] raises exactly one error. A later
        // click adds no second dialog and loads nothing.
        s.form->SSCheck[13]->setValue(true);
        QCOMPARE(s.h.dialogs.asked.size(), 1);
        QCOMPARE(s.h.dialogs.asked[0].text,
                 QStringLiteral("　　日替わり(DAYCAL.DEF)ファイルがおかしい"));
        QCOMPARE(s.h.dialogs.asked[0].title, QStringLiteral("エラー"));
        s.form->SSCommand[4]->click();
        QCOMPARE(s.h.dialogs.asked.size(), 1);
        QVERIFY(!s.form->Image1->hasPicture());
    }

    void printingTheLargestLayout() {
        Started s(QDate(2026, 12, 11), settingsWith(35, QStringLiteral("Y")));
        s.form->show();
        // The Ok answer is queued before the click so the dialog SSCommand[3] opens is answered at
        // once. One printed document is recorded, and the layout's controls are shown again
        // afterwards.
        s.h.dialogs.answers.enqueue(platform::Answer::Ok);
        s.form->SSCommand[3]->click();
        QCOMPARE(s.h.printer.documents.size(), 1);
        QVERIFY(s.form->SSCheck[12]->isVisible());
        QVERIFY(s.form->SSCheck[1]->isVisible()); // the left half is back
        // The month over the picture goes with the layout, not over the side grid.
        QVERIFY(s.form->SSPanel1[5]->isVisible());
        QVERIFY(s.form->Label1[5]->isHidden());
        QVERIFY(s.form->Label3->isHidden());
    }
};

REGISTER_SUITE(TestForm1Overlay);
#include "test_main_window_overlay.moc"
