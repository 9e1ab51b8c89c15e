/*
 * Checks how LayoutMonth fills a designPage, how CollectHolidayCells then records cells in a
 * PageStyle, how pageMonth picks the month a slot shows, and where PlaceGrid puts the grid. Day
 * captions go into the 42 cells numbered from 1, six rows of seven, and each cell gets a colour.
 * The two helpers read the results back: holidayCells lists the recorded cells and filledCells
 * finds the first and last cell with a caption. A month laid out over an earlier one must replace
 * all of it.
 */
#include "core/page_style.h"
#include "designer/core/month_layout.h"
#include "page_letters.h"
#include "tests/support/suites.h"

#include <QTest>

using namespace designer;
namespace colors = platform::colors;

namespace {

// HolidayCells is read from index 1, with index 0 skipped, for HolidayCellCount entries; a count
// of 2 over {_, 9, 10} gives {9, 10}, and a count of 0 gives an empty list.
QList<qint16> holidayCells(const core::PageStyle& style) {
    return QList<qint16>(style.HolidayCells.begin() + 1,
                         style.HolidayCells.begin() + 1 + style.HolidayCellCount);
}

// The cells that carry a caption, and the captions of the first and the last of them.
struct Filled {
    // Both stay 0 when no cell has a caption, since real cells start at 1.
    int first = 0;
    int last = 0;
};

// Scans every cell from 1 to 42 in order, so first is set once and last ends on the highest cell
// with a caption; August 2026 starts on a Saturday, giving 7 and 37 (7 + 30).
Filled filledCells(const Page& page) {
    Filled f;
    for (int n = 1; n <= 42; ++n) {
        if (page.cells[size_t(n)].caption.isEmpty())
            continue;
        if (f.first == 0)
            f.first = n;
        f.last = n;
    }
    return f;
}

} // namespace

class TestMonthLayout : public QObject {
    Q_OBJECT
private slots:
    // Each row gives the cell of day 1, the cell of the last day, one colour letter per cell in
    // rows of seven separated by blanks, and the cells CollectHolidayCells records; in January
    // 2000 day 1 falls in cell 7 and the 10th in cell 16, and those two are recorded.
    void builtInColours_data() {
        QTest::addColumn<int>("year");
        QTest::addColumn<int>("month");
        QTest::addColumn<int>("firstCell");
        QTest::addColumn<int>("lastCell");
        QTest::addColumn<QString>("colours");
        QTest::addColumn<QList<qint16>>("collected");
        QTest::newRow("31 days from a Saturday use the sixth row")
            << 2026 << 8 << 7 << 37 << "KKKKKKB RKKKKKB RKKKKKB RKKKKKB RKKKKKB RKKKKKK"
            << QList<qint16>{};
        QTest::newRow("28 days from a Sunday fill cells 1..28")
            << 2026 << 2 << 1 << 28 << "RKKKKKB RKKRKKB RKKKKKB RKKKKKB KKKKKKK KKKKKKK"
            << QList<qint16>{11};
        QTest::newRow("3 May on a Sunday: 4 May red, 6 May not")
            << 2026 << 5 << 6 << 36 << "KKKKKKB RRRKKKB RKKKKKB RKKKKKB RKKKKKB RKKKKKK"
            << QList<qint16>{9, 10};
        QTest::newRow("1 January on a Sunday: no red 2 January")
            << 2023 << 1 << 1 << 31 << "RKKKKKB RRKKKKB RKKKKKB RKKKKKB RKKKKKK KKKKKKK"
            << QList<qint16>{9};
        QTest::newRow("January 1999: 15th a holiday")
            << 1999 << 1 << 6 << 36 << "KKKKKRB RKKKKKB RKKKKRB RKKKKKB RKKKKKB RKKKKKK"
            << QList<qint16>{6, 20};
        QTest::newRow("January 2000: Saturday New Year, second Monday 10th")
            << 2000 << 1 << 7 << 37 << "KKKKKKR RKKKKKB RRKKKKB RKKKKKB RKKKKKB RKKKKKK"
            << QList<qint16>{7, 16};
        QTest::newRow("October 1999: Sunday 10th, substitute 11th")
            << 1999 << 10 << 6 << 36 << "KKKKKKB RKKKKKB RRKKKKB RKKKKKB RKKKKKB RKKKKKK"
            << QList<qint16>{16};
        QTest::newRow("October 2000: second Monday 9th, 10th plain")
            << 2000 << 10 << 1 << 31 << "RKKKKKB RRKKKKB RKKKKKB RKKKKKB RKKKKKK KKKKKKK"
            << QList<qint16>{9};
    }
    // Runs on a fresh page and default style, so only LayoutMonth under the 2000 rules decides the
    // captions and colours. The titles and DesignerMonthText must hold the plain numbers.
    void builtInColours() {
        QFETCH(int, year);
        QFETCH(int, month);
        QFETCH(int, firstCell);
        QFETCH(int, lastCell);
        QFETCH(QString, colours);
        QFETCH(QList<qint16>, collected);
        Page page = designPage();
        core::PageStyle style;
        LayoutMonth(page, style, qint16(year), qint16(month), core::HolidayRules::Rules2000);
        CollectHolidayCells(page, style);
        const Filled filled = filledCells(page);
        QCOMPARE(filled.first, firstCell);
        QCOMPARE(filled.last, lastCell);
        QCOMPARE(testing::cellColours(page), colours);
        QCOMPARE(holidayCells(style), collected);
        QCOMPARE(page.year.caption, QString::number(year));
        QCOMPARE(page.month.caption, QString::number(month));
        QCOMPARE(style.DesignerMonthText, QString::number(month));
    }

    // March 2026 begins on a Sunday, so day n sits in cell n; days below 10 get one leading blank,
    // and cell 32 lies past the 31st and stays empty.
    void dayCaptionsHaveOneLeadingBlankBelowTen() {
        Page page = designPage();
        core::PageStyle style;
        LayoutMonth(page, style, 2026, 3, core::HolidayRules::Rules2000); // day 1 in cell 1
        QCOMPARE(page.cells[1].caption, QStringLiteral(" 1"));
        QCOMPARE(page.cells[9].caption, QStringLiteral(" 9"));
        QCOMPARE(page.cells[10].caption, QStringLiteral("10"));
        QCOMPARE(page.cells[31].caption, QStringLiteral("31"));
        QCOMPARE(page.cells[32].caption, QString());
    }

    // The labels' colours rule; the second Monday stays red and so is not a holiday cell.
    void customColoursKeepTheSecondMondayRed() {
        Page page = designPage();
        core::PageStyle style;
        // 1 makes the colours come from the labels, so the first column takes the DarkGreen of
        // headers[0] and the year keeps its Blue.
        style.CustomColours = 1;
        page.headers[0].fore = colors::DarkGreen;
        page.year.fore = colors::Blue;
        LayoutMonth(page, style, 2000, 1, core::HolidayRules::Rules2000);
        CollectHolidayCells(page, style);
        QCOMPARE(testing::cellColours(page),
                 QStringLiteral("WWWWWWG GWWWWWB GRWWWWB GWWWWWB GWWWWWB GWWWWWW"));
        QCOMPARE(holidayCells(style), QList<qint16>{7});
        QCOMPARE(page.year.fore, colors::Blue);
    }

    // With the default style LayoutMonth sets both titles to black, even over a Blue set earlier.
    void builtInColoursMakeTheTitlesBlack() {
        Page page = designPage();
        core::PageStyle style;
        page.year.fore = colors::Blue;
        LayoutMonth(page, style, 2026, 12, core::HolidayRules::Rules2000);
        QCOMPARE(page.year.fore, colors::Black);
        QCOMPARE(page.month.fore, colors::Black);
    }

    // A whole month laid out again replaces every caption and colour of the one before.
    void aShorterMonthClearsTheCellsOfTheLongerOne() {
        // August 2026 fills cells 7 to 37; February 2026 ends at cell 28 and must clear cells 29
        // to 37, including cell 36's colour.
        Page page = designPage();
        core::PageStyle style;
        LayoutMonth(page, style, 2026, 8, core::HolidayRules::Rules2000);
        LayoutMonth(page, style, 2026, 2, core::HolidayRules::Rules2000);
        QCOMPARE(filledCells(page).last, 28);
        QCOMPARE(page.cells[36].fore, colors::Black);
    }

    void slotsBeyondTheMonthsLayOutTheShownMonth_data() {
        QTest::addColumn<int>("slot");
        QTest::addColumn<int>("month");
        QTest::newRow("no slot") << 0 << 12;
        QTest::newRow("January") << 1 << 1;
        QTest::newRow("December") << 12 << 12;
        QTest::newRow("spring") << 13 << 12;
        QTest::newRow("fixed picture") << 21 << 12;
    }
    // Slots 1 to 12 give their own month; slot 0 and slots past 12, such as 13 and 21, give the
    // second argument, here the shown month 12.
    void slotsBeyondTheMonthsLayOutTheShownMonth() {
        QFETCH(int, slot);
        QFETCH(int, month);
        QCOMPARE(int(pageMonth(qint16(slot), 12)), month);
    }

    // Rows are 240 twips apart: in the upper grid cell 1 sits at 960 and cell 42, five rows lower,
    // at 2160. The lower grid shifts titles, headers and rows down by 2640 (360 to 3000, 720 to
    // 3360, 960 to 3600), so cell 8 lands at 3840 and cell 42 at 4800. With the upper grid the
    // sample stays at 3000 and the picture at 240.
    void upperGridMovesTitlesHeadersAndRowsOnly() {
        Page page = designPage();
        PlaceGrid(page, true);
        QCOMPARE(page.year.top, 360);
        QCOMPARE(page.month.top, 360);
        QCOMPARE(page.headers[3].top, 720);
        QCOMPARE(page.cells[1].top, 960);
        QCOMPARE(page.cells[42].top, 2160);
        QCOMPARE(page.sample.top, 3000);
        QCOMPARE(page.picture.top, 240.0);
        PlaceGrid(page, false);
        QCOMPARE(page.year.top, 3000);
        QCOMPARE(page.headers[0].top, 3360);
        QCOMPARE(page.cells[8].top, 3840);
        QCOMPARE(page.cells[42].top, 4800);
    }
};

REGISTER_SUITE(TestMonthLayout);

#include "test_month_layout.moc"
