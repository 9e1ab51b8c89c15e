/*
 * Checks the free functions behind the small month view: the colour of each day cell, the text of
 * blank cells, colours taken over from a side grid, the stepping of the month and year spin
 * values, and the geometry that maps a point back to a cell. Day colours are read through
 * colourOfDay, which builds the whole cell array for a month and indexes it with core::cellOfDay
 * and the month's first weekday, so a wrong index and a wrong colour both fail. Chosen is passed
 * as the weekday colour, and every expectation is either Chosen or a named platform colour.
 */
#include "views/core/mini_month.h"

#include "core/calendar.h"
#include "tests/support/suites.h"

#include <QTest>

using platform::VbColor;
using views::MiniCell;
namespace colors = platform::colors;

// Lets VbColor go through QTest data columns and QFETCH; addColumn<VbColor> needs the type
// registered.
Q_DECLARE_METATYPE(platform::VbColor)

namespace {

// Plain weekdays are expected to keep this colour, so it must differ from the Sunday, Saturday and
// holiday colours, or those rows could pass for the wrong reason.
constexpr VbColor Chosen{0x204060}; // a day colour chosen in the font dialog

// Builds all cells of the month under Rules2000, then picks the day's cell: cellOfDay turns the
// day number and the month's first weekday into the array index.
VbColor colourOfDay(int year, int month, int day) {
    const views::MiniCells cells =
        views::miniMonthCells(qint16(year), qint16(month), Chosen, core::HolidayRules::Rules2000);
    return cells[size_t(core::cellOfDay(day, core::firstWeekdayOf(qint16(year), qint16(month))))]
        .colour;
}

} // namespace

class TestMiniMonth : public QObject {
    Q_OBJECT
private slots:
    void dayColours_data() {
        QTest::addColumn<int>("year");
        QTest::addColumn<int>("month");
        QTest::addColumn<int>("day");
        QTest::addColumn<VbColor>("colour");
        // December 2026: the 5th is a Saturday, the 6th a Sunday, the 23rd a holiday on a
        // Wednesday and the 22nd a plain Tuesday.
        QTest::newRow("Sunday") << 2026 << 12 << 6 << colors::Red;
        QTest::newRow("Saturday") << 2026 << 12 << 5 << colors::Cyan;
        QTest::newRow("holiday") << 2026 << 12 << 23 << colors::Red;
        QTest::newRow("weekday in the chosen colour") << 2026 << 12 << 22 << Chosen;
        // 3 November 2001 is a Saturday and a holiday; red wins, so the holiday check comes before
        // the Saturday one.
        QTest::newRow("Saturday holiday") << 2001 << 11 << 3 << colors::Red;
        // These rows pin the year the rules change: 15 January is red in 1999 but a plain Saturday
        // in 2000, while the second Mondays of January and October are red in 2000 and plain in
        // 1998.
        QTest::newRow("15 January 1999") << 1999 << 1 << 15 << colors::Red;
        QTest::newRow("15 January 2000, a Saturday") << 2000 << 1 << 15 << colors::Cyan;
        QTest::newRow("second Monday of January 2000") << 2000 << 1 << 10 << colors::Red;
        QTest::newRow("second Monday of October 2000") << 2000 << 10 << 9 << colors::Red;
        QTest::newRow("second Monday of October 1998") << 1998 << 10 << 12 << Chosen;
        // 4 May is red on any weekday; a Sunday 5 May moves the holiday to the 6th, a Sunday 1
        // January in 2006 gives no substitute, and a Sunday 23 November in 2008 does.
        QTest::newRow("4 May on a Monday") << 2026 << 5 << 4 << colors::Red;
        QTest::newRow("4 May on a Saturday") << 2024 << 5 << 4 << colors::Red;
        QTest::newRow("substitute for 5 May on a Sunday") << 2019 << 5 << 6 << colors::Red;
        QTest::newRow("no substitute for 1 January on a Sunday") << 2006 << 1 << 2 << Chosen;
        QTest::newRow("substitute for 23 November on a Sunday") << 2008 << 11 << 24 << colors::Red;
    }
    void dayColours() {
        QFETCH(int, year);
        QFETCH(int, month);
        QFETCH(int, day);
        QFETCH(VbColor, colour);
        QCOMPARE(colourOfDay(year, month, day), colour);
    }

    // December 2026 starts on a Tuesday: cells without a day hold "0".
    void cellsOfAMonth() {
        // The 1st sits at index 3 and the 31st at 33, thirty cells on; cells before and after the
        // month, up to index 43 here, read "0", and a trailing blank still takes the chosen
        // colour.
        const views::MiniCells cells =
            views::miniMonthCells(2026, 12, Chosen, core::HolidayRules::Rules2000);
        QCOMPARE(cells[2].text, QStringLiteral("0"));
        QCOMPARE(cells[3].text, QStringLiteral("1"));
        QCOMPARE(cells[33].text, QStringLiteral("31"));
        QCOMPARE(cells[34].text, QStringLiteral("0"));
        QCOMPARE(cells[43].text, QStringLiteral("0"));
        QCOMPARE(cells[34].colour, Chosen);
    }

    void sideGridColours_data() {
        QTest::addColumn<VbColor>("fore");
        QTest::addColumn<VbColor>("colour");
        // Only red stays red and blue becomes cyan; black and the near-red value both fall to
        // navy, so the match on red is exact.
        QTest::newRow("red") << colors::Red << colors::Red;
        QTest::newRow("Saturday blue") << colors::Blue << colors::Cyan;
        QTest::newRow("black") << colors::Black << colors::Navy;
        QTest::newRow("almost red") << VbColor(0x0000FE) << colors::Navy;
    }
    void sideGridColours() {
        QFETCH(VbColor, fore);
        QFETCH(VbColor, colour);
        const MiniCell cell = views::miniCellFromSideGrid(QStringLiteral("23"), fore);
        QCOMPARE(cell.text, QStringLiteral("23"));
        QCOMPARE(cell.colour, colour);
    }

    void spins_data() {
        QTest::addColumn<bool>("year");
        QTest::addColumn<QString>("from");
        QTest::addColumn<int>("step");
        QTest::addColumn<QString>("to");
        // Months wrap from 12 to 1 and from 1 to 12; years stop at 100 and 9999 and do not wrap.
        QTest::newRow("December forward")
            << false << QStringLiteral("12") << 1 << QStringLiteral("1");
        QTest::newRow("January back") << false << QStringLiteral("1") << -1 << QStringLiteral("12");
        QTest::newRow("June forward") << false << QStringLiteral("6") << 1 << QStringLiteral("7");
        QTest::newRow("year forward")
            << true << QStringLiteral("2026") << 1 << QStringLiteral("2027");
        QTest::newRow("year back")
            << true << QStringLiteral("2026") << -1 << QStringLiteral("2025");
        QTest::newRow("last year") << true << QStringLiteral("9999") << 1 << QStringLiteral("9999");
        QTest::newRow("first year") << true << QStringLiteral("100") << -1 << QStringLiteral("100");
    }
    void spins() {
        QFETCH(bool, year);
        QFETCH(QString, from);
        QFETCH(int, step);
        QFETCH(QString, to);
        QCOMPARE(year ? views::steppedMiniYear(from, step) : views::steppedMiniMonth(from, step),
                 to);
    }

    // The day squares of a window 240 pixels wide: x0 = 240 / 7 (or / 8), y0 = 30, pitch 25;
    // the first week row lies one pitch below the weekday row.
    void cellAtPoint_data() {
        // With width 240 and divisor 7, x0 is about 34.29 and the seven columns of 25 end at x0 +
        // 175; rows run from y 55 (30 + 25) to 205. So x0 + 174.9, 204.9 is still cell 42, while
        // x0 + 175 or y 205 is outside. Point x0 + 60, 90 lies in column 60 / 25 = 2, the third,
        // and row (90 - 55) / 25 = 1, the second: 7 + 2 + 1 = 10. Divisor 8 gives x0 = 30.
        QTest::addColumn<int>("originDivisor");
        QTest::addColumn<QPointF>("at");
        QTest::addColumn<int>("cell");
        QTest::newRow("first cell's corner") << 7 << QPointF(240.0 / 7, 55) << 1;
        QTest::newRow("last cell's far corner") << 7 << QPointF(240.0 / 7 + 174.9, 204.9) << 42;
        QTest::newRow("second row, third column") << 7 << QPointF(240.0 / 7 + 60, 90) << 10;
        QTest::newRow("origin of a copied side grid") << 8 << QPointF(30, 55) << 1;
        QTest::newRow("left of the grid") << 7 << QPointF(240.0 / 7 - 0.1, 60) << 0;
        QTest::newRow("weekday row") << 7 << QPointF(50, 40) << 0;
        QTest::newRow("header") << 7 << QPointF(20, 5) << 0;
        QTest::newRow("right of Saturday") << 7 << QPointF(240.0 / 7 + 175, 60) << 0;
        QTest::newRow("below the sixth week") << 7 << QPointF(50, 205) << 0;
    }
    void cellAtPoint() {
        QFETCH(int, originDivisor);
        QFETCH(QPointF, at);
        // QTEST compares with the row's "cell" column; 0 means the point hits no cell.
        QTEST(views::miniGeometry(240, originDivisor).cellAt(at), "cell");
    }

    // Every cell's text starts in the square that cellAt gives back for it.
    void everyCellFoundWhereItIsDrawn() {
        // 173 divides evenly by neither 7 nor 8, so the origin has a fraction and drawing and
        // hit-testing must round alike.
        for (int divisor : {7, 8}) {
            const views::MiniGeometry at = views::miniGeometry(173, divisor);
            for (int i = 1; i <= 42; ++i) {
                // cell(i) is where cell i's text is drawn; it must lie in cellRect(i), and that
                // rectangle's centre must map back to i, so cellAt and cellRect agree on all 42
                // cells.
                QVERIFY(at.cellRect(i).contains(at.cell(i)));
                QCOMPARE(at.cellAt(at.cellRect(i).center()), i);
            }
        }
    }
};

REGISTER_SUITE(TestMiniMonth);

#include "test_mini_month.moc"
