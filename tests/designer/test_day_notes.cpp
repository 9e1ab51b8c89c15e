#include "core/page_style.h"
#include "designer/core/day_notes.h"
#include "designer/core/month_layout.h"
#include "tests/support/suites.h"

#include <QTest>

#include <cmath>

using namespace designer;
using namespace std::chrono;

namespace {

// A face whose text is as wide as its points per character and half as high again, in pixels.
QSizeF linearPixels(const QString& caption, const TextFont& font) {
    return {caption.size() * font.points, font.points * 1.5};
}

// December 2026 laid out, its grid in the lower or the upper part of the page.
Page december2026(bool upper) {
    Page page = designPage();
    core::PageStyle style;
    LayoutMonth(page, style, 2026, 12, core::HolidayRules::Rules2000);
    PlaceGrid(page, upper);
    return page;
}

const DayNote* noteOfCell(const std::vector<DayNote>& notes, int cell) {
    for (const DayNote& note : notes)
        if (note.cell == cell)
            return &note;
    return nullptr;
}

// The room under a day number, computed afresh: from the number's foot to the next row, from
// the number's left to the next column, in the output's pixels.
QRectF roomUnder(const PageText& cell, const NumberRows& rows) {
    return QRectF(QPointF(cell.left * rows.sx, cell.top * rows.sy + rows.numberHeight),
                  QPointF((cell.left + ColumnPitch) * rows.sx, (cell.top + RowPitch) * rows.sy));
}

} // namespace

class TestDayNotes : public QObject {
    Q_OBJECT
private slots:
    // December 2026 begins on a Tuesday (cell 3). 1 December is 旧暦 10月23日, a 友引; the
    // 11th month begins with the new moon of 9 December; 大雪 falls on the 7th and 冬至 on
    // the 22nd.
    void notesOfAMonth_data() {
        QTest::addColumn<int>("day");
        QTest::addColumn<QString>("rokuyo");
        QTest::addColumn<QString>("term");
        QTest::newRow("1 December") << 1 << "友引"
                                    << "";
        QTest::newRow("大雪") << 7 << "友引"
                              << "大雪";
        QTest::newRow("new moon, 11/1") << 9 << "大安"
                                        << "";
        QTest::newRow("冬至") << 22 << "赤口"
                              << "冬至";
        QTest::newRow("31 December") << 31 << "先負"
                                     << "";
    }
    void notesOfAMonth() {
        QFETCH(int, day);
        QFETCH(QString, rokuyo);
        QFETCH(QString, term);
        const std::vector<DayNote> notes = monthNotes(2026y / December);
        QCOMPARE(notes.size(), size_t(31));
        const DayNote* note = noteOfCell(notes, day + 2);
        QVERIFY(note);
        QCOMPARE(note->rokuyo, rokuyo);
        QCOMPARE(note->term, term);
    }

    // The almanac knows 1900 to 2100; a page of another year has no notes.
    void noNotesOutsideTheAlmanacsYears() {
        QVERIFY(monthNotes(1899y / December).empty());
        QVERIFY(monthNotes(2101y / January).empty());
        QCOMPARE(monthNotes(1900y / January).size(), size_t(31));
    }

    // Each note stands under its number and within its cell, in both places of the grid, at
    // any scale; the 六曜 and the term side by side where they fit, else the term alone;
    // under numbers that leave too little room, no note at all.
    void notesStayWithinTheirCells_data() {
        QTest::addColumn<bool>("upper");
        QTest::addColumn<double>("scale");        // pixels per frame twip
        QTest::addColumn<double>("numberHeight"); // in rows of the grid
        QTest::addColumn<QString>("winterSolstice");
        QTest::newRow("small numbers") << false << 0.2 << 0.25 << "赤口 冬至";
        QTest::newRow("small numbers, upper grid") << true << 0.2 << 0.25 << "赤口 冬至";
        QTest::newRow("half a row") << false << 0.2 << 0.5 << "赤口 冬至";
        QTest::newRow("printer resolution") << true << 1.4 << 0.4 << "赤口 冬至";
        QTest::newRow("numbers filling the row") << false << 0.2 << 0.85 << "";
        // A narrow sheet: the two names are wider than a column.
        QTest::newRow("narrow columns") << false << 0.2 << 0.25 << "冬至";
    }
    void notesStayWithinTheirCells() {
        QFETCH(bool, upper);
        QFETCH(double, scale);
        QFETCH(double, numberHeight);
        QFETCH(QString, winterSolstice);
        const Page page = december2026(upper);
        const bool narrow = QByteArray(QTest::currentDataTag()) == "narrow columns";
        const NumberRows rows{narrow ? scale / 4 : scale, scale, TextFont{},
                              numberHeight * RowPitch * scale};
        const std::vector<PlacedNote> placed =
            placeNotes(page, monthNotes(2026y / December), rows, linearPixels);
        QCOMPARE(placed.size(), size_t(winterSolstice.isEmpty() ? 0 : 31));
        for (const PlacedNote& note : placed) {
            const QRectF room = roomUnder(page.cells[size_t(note.cell)], rows);
            QVERIFY2(room.contains(QRectF(note.box.topLeft(), QSizeF(note.box.size()))),
                     qPrintable(QStringLiteral("cell %1").arg(note.cell)));
            // Small: never higher than the number.
            QVERIFY(note.box.height() <= rows.numberHeight);
            if (note.cell == 24)
                QCOMPARE(note.caption, winterSolstice);
        }
    }

    // The notes take the numbers' face and style at a smaller size, without their lines.
    void notesTakeTheNumbersFace() {
        const Page page = december2026(false);
        const TextFont number{QStringLiteral("ＭＳ 明朝"), 60, true, true, true, true};
        const NumberRows rows{1.4, 1.4, number,
                              linearPixels(QStringLiteral("31"), number).height()};
        const std::vector<PlacedNote> placed =
            placeNotes(page, monthNotes(2026y / December), rows, linearPixels);
        QVERIFY(!placed.empty());
        const TextFont& font = placed.front().font;
        QCOMPARE(font.face, number.face);
        QVERIFY(font.bold && font.italic);
        QVERIFY(!font.underline && !font.strikeOut);
        QVERIFY(font.points > 0 && font.points < number.points);
    }
};

REGISTER_SUITE(TestDayNotes);
#include "test_day_notes.moc"
