#include "designer/widgets/page_compose.h"
#include "designer/widgets/page_notes.h"
#include "designer/widgets/save_canvas_window.h"
#include "designer_world.h"
#include "tests/support/file_bytes.h"
#include "tests/support/suites.h"

#include <QDir>

using designer::Form8;
using designer::Page;
using designer::PlacedNote;

namespace {

const QByteArray AlmanacShown = "[Almanac]\nShow=true\n";
const QByteArray PageKept = "[Almanac]\nPage=true\n";

// December 2026 laid out with the almanac chosen for the calendar, without a picture unless
// asked, so that every mark on the page is a text.
Form8* shownDecember(testing::DesignerWorld& d, bool picture = false) {
    d.h.state.Choices.setAlmanacShown(true);
    Form8* w = d.open();
    w->SSCheck5->setValue(picture);
    d.dialog->List1->setCurrentRow(11);
    QTest::mouseClick(w->SSCommand1, Qt::LeftButton);
    return w;
}

// The day numbers and everything else in the font command's size.
void chooseSize(testing::DesignerWorld& d, Form8* w, int points) {
    platform::FontChoice font;
    font.size = points;
    d.h.dialogs.fontAnswers.enqueue(font);
    QTest::mouseClick(w->SSCommand7, Qt::LeftButton);
}

QImage printed(testing::DesignerWorld& d, Form8* w) {
    QTest::mouseClick(w->SSCommand2, Qt::LeftButton);
    return d.h.printer.documents.last().pages.value(0);
}

QImage saved(testing::DesignerWorld& d, Form8* w) {
    QTest::mouseClick(w->SSCommand8, Qt::LeftButton);
    return QImage::fromData(fileBytes(d.h.path(QStringLiteral("VD202612.BMP"))), "BMP");
}

// A day cell's span on a page image over which the frame is stretched: from its number's top
// to the next row's, from its left to the next column's.
QRect cellSpan(const QImage& image, const designer::PageText& cell) {
    const double sx = double(image.width()) / designer::FrameWidth;
    const double sy = double(image.height()) / designer::FrameHeight;
    return QRectF(QPointF(cell.left * sx, cell.top * sy),
                  QPointF((cell.left + designer::ColumnPitch) * sx,
                          (cell.top + designer::RowPitch) * sy))
        .toRect()
        .adjusted(0, 0, -1, -1);
}

QRgb at(const QImage& image, int x, int y) {
    return reinterpret_cast<const QRgb*>(image.constScanLine(y))[x];
}

// The lowest row within `r` that holds anything but the page's own colour; -1 for none.
int lowestInk(const QImage& image, QRect r) {
    const QRgb paper = at(image, 1, 1);
    for (int y = r.bottom(); y >= r.top(); --y)
        for (int x = r.left(); x <= r.right(); ++x)
            if (at(image, x, y) != paper)
                return y;
    return -1;
}

// Where the notes drew: the pixels that differ between a page with them and without them.
// Each lies in the span of a day, below all its number's marks; every day drew something.
void notesOnlyUnderTheNumbers(const QImage& plain, const QImage& noted, const Page& page) {
    QCOMPARE(noted.size(), plain.size());
    QCOMPARE(noted.format(), QImage::Format_RGB32);
    QCOMPARE(plain.format(), QImage::Format_RGB32);
    std::vector<QPoint> drawn;
    for (int y = 0; y < plain.height(); ++y)
        for (int x = 0; x < plain.width(); ++x)
            if (at(plain, x, y) != at(noted, x, y))
                drawn.push_back({x, y});
    std::vector<bool> inADay(drawn.size(), false);
    for (size_t n = 1; n < page.cells.size(); ++n) {
        if (page.cells[n].caption.isEmpty())
            continue;
        const QRect span = cellSpan(plain, page.cells[n]);
        const int numberFoot = lowestInk(plain, span);
        QVERIFY(numberFoot >= 0);
        int inSpan = 0;
        for (size_t i = 0; i < drawn.size(); ++i) {
            const QPoint p = drawn[i];
            if (!span.contains(p))
                continue;
            QVERIFY2(p.y() > numberFoot,
                     qPrintable(QStringLiteral("cell %1 at %2,%3 over its number, whose foot is %4")
                                    .arg(n)
                                    .arg(p.x())
                                    .arg(p.y())
                                    .arg(numberFoot)));
            inADay[i] = true;
            ++inSpan;
        }
        QVERIFY2(inSpan > 0, qPrintable(QStringLiteral("cell %1 has no note").arg(n)));
    }
    // Nothing beyond the days' spans: not the titles, the headers, nor an empty cell.
    for (size_t i = 0; i < drawn.size(); ++i)
        QVERIFY2(
            inADay[i],
            qPrintable(
                QStringLiteral("outside the days at %1,%2").arg(drawn[i].x()).arg(drawn[i].y())));
}

const PlacedNote* noteOf(const std::vector<PlacedNote>& notes, int cell) {
    for (const PlacedNote& note : notes)
        if (note.cell == cell)
            return &note;
    return nullptr;
}

} // namespace

class TestPageNotes : public QObject {
    Q_OBJECT
private slots:
    // At every size and in every layout the designer offers, on paper and in the bitmap,
    // each day's note stands under its number and within its cell.
    void notesStandUnderTheirNumbers_data() {
        QTest::addColumn<bool>("print");
        QTest::addColumn<int>("points");
        QTest::addColumn<bool>("upper");
        QTest::addColumn<bool>("transparent");
        QTest::addColumn<bool>("a4");
        QTest::addColumn<bool>("picture");
        QTest::newRow("printed") << true << 8 << false << false << false << false;
        QTest::newRow("printed, upper grid") << true << 8 << true << false << false << false;
        QTest::newRow("printed at 20 points") << true << 20 << false << false << false << false;
        QTest::newRow("printed at 24 points, upper")
            << true << 24 << true << true << false << false;
        QTest::newRow("saved") << false << 8 << false << false << false << false;
        QTest::newRow("saved, upper grid, 透明") << false << 8 << true << true << false << false;
        QTest::newRow("saved on A4 at 20 points") << false << 20 << false << false << true << false;
        // The picture shrunk in the preview: the page grows to keep its pixels, and so do the
        // texts. The grid stays below it.
        QTest::newRow("saved at the picture's pixels")
            << false << 8 << false << false << false << true;
    }
    void notesStandUnderTheirNumbers() {
        QFETCH(bool, print);
        QFETCH(int, points);
        QFETCH(bool, upper);
        QFETCH(bool, transparent);
        QFETCH(bool, a4);
        QFETCH(bool, picture);
        testing::DesignerWorld d;
        Form8* w = shownDecember(d, picture);
        for (int step = 0; picture && step < 6; ++step)
            emit w->SpinButton1->SpinDown();
        chooseSize(d, w, points);
        w->SSCheck4->setValue(upper);
        w->SSCheck1->setValue(transparent);
        w->SSCheck6->setValue(a4);
        const auto page = [&] { return print ? printed(d, w) : saved(d, w); };
        const QImage plain = page();
        w->SSCheck7->setValue(true);
        const QImage noted = page();
        QVERIFY(!picture || plain.width() > 794);
        notesOnlyUnderTheNumbers(plain, noted, w->page());
    }

    // Numbers that fill their rows leave no room: the page prints as without notes.
    void noNotesUnderNumbersThatFillTheRow() {
        testing::DesignerWorld d;
        Form8* w = shownDecember(d);
        chooseSize(d, w, 36);
        const QImage plain = printed(d, w);
        w->SSCheck7->setValue(true);
        QCOMPARE(printed(d, w), plain);
    }

    // The notes of December 2026 on paper: the 六曜 of each day, with 大雪 and 冬至 beside it,
    // in the colour of the day's number, smaller than the number.
    void theNotesOfDecember() {
        testing::DesignerWorld d;
        Form8* w = shownDecember(d);
        chooseSize(d, w, 16);
        w->SSCheck7->setValue(true);
        QImage sheet(2480, 3508, QImage::Format_RGB32); // A4 at 300 dots an inch
        sheet.setDotsPerMeterX(11811);
        sheet.setDotsPerMeterY(11811);
        const std::vector<PlacedNote> notes = printedNotes(w->page(), d.h.state.Style, sheet);
        QCOMPARE(notes.size(), size_t(31));
        QCOMPARE(noteOf(notes, 3)->caption, QStringLiteral("友引"));
        QCOMPARE(noteOf(notes, 9)->caption, QStringLiteral("友引 大雪"));
        QCOMPARE(noteOf(notes, 24)->caption, QStringLiteral("赤口 冬至"));
        QVERIFY(noteOf(notes, 24)->font.points < 16);
        QVERIFY(noteOf(notes, 24)->font.points >= 6);

        Page plainPage = w->page();
        plainPage.almanac = false;
        const QImage plain = composePrintedPage(plainPage, d.h.state.Style, {}, sheet.size(), 300);
        const QImage noted = composePrintedPage(w->page(), d.h.state.Style, {}, sheet.size(), 300);
        notesOnlyUnderTheNumbers(plain, noted, w->page());
        // 6 December is a Sunday and 23 December a holiday: both notes are red.
        for (int cell : {8, 25}) {
            const QRect box = noteOf(notes, cell)->box;
            bool red = false;
            for (int y = box.top(); y <= box.bottom() && !red; ++y)
                for (int x = box.left(); x <= box.right() && !red; ++x)
                    red = noted.pixelColor(x, y) == Qt::red;
            QVERIFY2(red, qPrintable(QString::number(cell)));
        }
    }

    // Turned off again, the page prints and saves exactly as before, byte for byte.
    void offLeavesThePageAsItWas() {
        testing::DesignerWorld d;
        d.h.state.Choices.setAlmanacShown(true);
        Form8* w = d.shown(12);
        const QImage paper = printed(d, w);
        const QImage bitmap = saved(d, w);
        const QByteArray file = fileBytes(d.h.path(QStringLiteral("VD202612.BMP")));
        w->SSCheck7->setValue(true);
        QVERIFY(printed(d, w) != paper);
        QVERIFY(saved(d, w) != bitmap);
        w->SSCheck7->setValue(false);
        QCOMPARE(printed(d, w), paper);
        saved(d, w);
        QCOMPARE(fileBytes(d.h.path(QStringLiteral("VD202612.BMP"))), file);
    }

    // Without the almanac chosen for the calendar the designer has no box, and a page kept
    // with notes prints without them; opening and printing write nothing.
    void theBoxIsThereOnlyWhileTheAlmanacIsShown_data() {
        QTest::addColumn<bool>("shown");
        QTest::addColumn<bool>("kept");
        QTest::newRow("almanac not shown") << false << false;
        QTest::newRow("page kept, almanac not shown") << false << true;
        QTest::newRow("almanac shown") << true << false;
        QTest::newRow("almanac shown, page kept") << true << true;
    }
    void theBoxIsThereOnlyWhileTheAlmanacIsShown() {
        QFETCH(bool, shown);
        QFETCH(bool, kept);
        testing::DesignerWorld d;
        d.h.state.Choices.setAlmanacShown(shown);
        const QString iniPath = d.h.path(QStringLiteral("VELDOR.INI"));
        const QByteArray ini = kept ? PageKept : QByteArray();
        if (kept)
            putBytes(iniPath, ini);
        Form8* w = d.shown(12);
        QCOMPARE(w->SSCheck7->isVisible(), shown);
        QCOMPARE(w->SSCheck7->text(), QStringLiteral("暦注"));
        QCOMPARE(w->page().almanac, shown && kept);
        printed(d, w);
        QCOMPARE(fileBytes(iniPath), kept ? ini : QByteArray("<missing>"));
    }

    // The box comes and goes with the calendar's choice, the designer open, and the page with
    // it; what the user chose for the page comes back with the box.
    void theBoxFollowsTheCalendarsChoice() {
        testing::DesignerWorld d;
        putBytes(d.h.path(QStringLiteral("VELDOR.INI")), PageKept);
        Form8* w = d.shown(12);
        QVERIFY(!w->SSCheck7->isVisible());
        d.h.state.Choices.setAlmanacShown(true);
        QVERIFY(w->SSCheck7->isVisible());
        QVERIFY(w->SSCheck7->value());
        QVERIFY(w->page().almanac);
        d.h.state.Choices.setAlmanacShown(false);
        QVERIFY(!w->SSCheck7->isVisible());
        QVERIFY(!w->page().almanac);
    }

    // The user's click is kept in VELDOR.INI beside the other choices, and the next opening
    // of the designer takes it back.
    void theUsersChoiceIsKept() {
        testing::DesignerWorld d;
        const QString iniPath = d.h.path(QStringLiteral("VELDOR.INI"));
        putBytes(iniPath, "[Holidays]\nCurrentLaw=true\n\n" + AlmanacShown);
        d.h.state.Choices.setAlmanacShown(true);
        Form8* w = d.open();
        QTest::mouseClick(w->SSCheck7, Qt::LeftButton);
        QVERIFY(w->page().almanac);
        QCOMPARE(fileBytes(iniPath),
                 QByteArray("[Almanac]\nPage=true\nShow=true\n\n[Holidays]\nCurrentLaw=true\n"));
        d.h.windows->unload<Form8>();
        w = d.open();
        QVERIFY(w->SSCheck7->value());
        QTest::mouseClick(w->SSCheck7, Qt::LeftButton);
        QVERIFY(!w->page().almanac);
        d.h.windows->unload<Form8>();
        QVERIFY(!d.open()->SSCheck7->value());
        QVERIFY(d.h.dialogs.asked.isEmpty());
    }

    // A choice that cannot be kept is in force all the same, and the user is told.
    void aChoiceThatCannotBeKeptSaysSo() {
        testing::DesignerWorld d;
        d.h.state.Choices.setAlmanacShown(true);
        Form8* w = d.open();
        QVERIFY(QDir(d.h.current.path()).mkdir(QStringLiteral("VELDOR.INI")));
        QTest::mouseClick(w->SSCheck7, Qt::LeftButton);
        QVERIFY(w->page().almanac);
        QCOMPARE(d.h.dialogs.asked.size(), 1);
        QCOMPARE(d.h.dialogs.asked[0].title, QStringLiteral("エラー"));
    }
};

REGISTER_SUITE(TestPageNotes);
#include "test_page_notes.moc"
