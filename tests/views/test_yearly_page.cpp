#include "core/calendar.h"
#include "platform/core/faces.h"
#include "tests/support/suites.h"
#include "views/core/yearly_page.h"

#include <QSet>
#include <QTest>

#include <optional>

using platform::DrawnText;
using platform::VbColor;
using views::YearlyStyle;

Q_DECLARE_METATYPE(platform::VbColor)

namespace {

constexpr VbColor Red{0x0000FF};
constexpr VbColor Blue{0xFF0000};
constexpr VbColor Cyan{0xFFFF00};
constexpr VbColor Magenta{0xFF00FF};
constexpr VbColor Black{0x000000};

// Every two-digit day's ink 20 pixels wide.
double inkOf20(const QString&, const QString&, double) {
    return 20;
}

std::optional<DrawnText> textAt(const QList<DrawnText>& texts, QPointF at) {
    for (const DrawnText& t : texts)
        if (t.at == at)
            return t;
    return std::nullopt;
}

} // namespace

class TestYearlyPage : public QObject {
    Q_OBJECT
private slots:
    // The texts of 2026 in both styles. Month m's origin is x = 2200 k - 2000, y = 2000 r - 1800;
    // its day in column c and week w stands at x + 270 c (+ 60 for one digit), y + 500 + 220 w.
    // On paper Saturdays are cyan and the Saturday header magenta where the window has blue.
    void textsOf2026_data() {
        QTest::addColumn<QPointF>("at");
        QTest::addColumn<QString>("text");
        QTest::addColumn<VbColor>("screen");
        QTest::addColumn<double>("screenPoints");
        QTest::addColumn<VbColor>("printed");
        QTest::addColumn<double>("printedPoints");
        const auto day = [](const char* row, QPointF at, const char* text, VbColor screen,
                            VbColor printed) {
            QTest::newRow(row) << at << QString::fromLatin1(text) << screen << 10.0 << printed
                               << 13.0;
        };
        QTest::newRow("year") << QPointF(100, 100) << QStringLiteral(" 2026 ") << Magenta << 13.0
                              << Magenta << 20.0;
        QTest::newRow("January") << QPointF(900, 200) << QStringLiteral(" 1 ") << VbColor(0x008000)
                                 << 12.0 << VbColor(0x00FF00) << 16.0;
        QTest::newRow("December") << QPointF(7500, 4200) << QStringLiteral(" 12 ")
                                  << VbColor(0x008000) << 12.0 << VbColor(0x00FF00) << 16.0;
        QTest::newRow("Sunday header")
            << QPointF(2450, 500) << QStringLiteral("日") << Red << 10.0 << Red << 13.0;
        QTest::newRow("Wednesday header")
            << QPointF(2400 + 860, 500) << QStringLiteral("水") << Black << 10.0 << Black << 13.0;
        QTest::newRow("Saturday header") << QPointF(4600 + 1670, 2500) << QStringLiteral("土")
                                         << Blue << 10.0 << Magenta << 13.0;
        day("1 January, Thursday column, holiday", QPointF(200 + 4 * 270 + 60, 700), " 1 ", Red,
            Red);
        day("10 January, Saturday, two digits at the column start", QPointF(200 + 6 * 270, 920),
            " 10 ", Blue, Cyan);
        day("11 January, Sunday", QPointF(200, 1140), " 11 ", Red, Red);
        day("12 January, second Monday", QPointF(200 + 270, 1140), " 12 ", Red, Red);
        day("13 January, plain", QPointF(200 + 2 * 270, 1140), " 13 ", Black, Black);
        day("3 May, Sunday holiday", QPointF(200 + 60, 2920), " 3 ", Red, Red);
        day("4 May, between the holidays", QPointF(200 + 270 + 60, 2920), " 4 ", Red, Red);
        day("5 May, holiday", QPointF(200 + 2 * 270 + 60, 2920), " 5 ", Red, Red);
        day("6 May, plain", QPointF(200 + 3 * 270 + 60, 2920), " 6 ", Black, Black);
        day("23 December, holiday", QPointF(6800 + 3 * 270, 5360), " 23 ", Red, Red);
        day("31 December, fifth week", QPointF(6800 + 4 * 270, 5580), " 31 ", Black, Black);
    }
    void textsOf2026() {
        QFETCH(QPointF, at);
        QFETCH(QString, text);
        QFETCH(VbColor, screen);
        QFETCH(double, screenPoints);
        QFETCH(VbColor, printed);
        QFETCH(double, printedPoints);
        const auto onScreen = textAt(
            views::yearlyTexts(2026, YearlyStyle::Screen, core::HolidayRules::Rules2000, inkOf20),
            at);
        const auto onPaper = textAt(
            views::yearlyTexts(2026, YearlyStyle::Printed, core::HolidayRules::Rules2000, inkOf20),
            at);
        QVERIFY(onScreen && onPaper);
        QCOMPARE(onScreen->text, text);
        QCOMPARE(onScreen->colour, screen);
        QCOMPARE(onScreen->points, screenPoints);
        QCOMPARE(onPaper->text, text);
        QCOMPARE(onPaper->colour, printed);
        QCOMPARE(onPaper->points, printedPoints);
    }

    // Under the law in force 6 May and 22 September 2026 are red and 23 December is not, on
    // the window and on paper.
    void lawInForceColoursThePage() {
        const struct {
            QPointF at;
            VbColor colour;
        } days[] = {{QPointF(200 + 3 * 270 + 60, 2920), Red},
                    {QPointF(200 + 2 * 270, 5360), Red},
                    {QPointF(6800 + 3 * 270, 5360), Black}};
        for (YearlyStyle style : {YearlyStyle::Screen, YearlyStyle::Printed}) {
            const QList<DrawnText> texts =
                views::yearlyTexts(2026, style, core::HolidayRules::CurrentLaw, inkOf20);
            for (const auto& day : days) {
                const auto text = textAt(texts, day.at);
                QVERIFY(text);
                QCOMPARE(text->colour, day.colour);
            }
        }
    }

    // Every text once: the year, 8 titles a month and each day, all bold in the P Gothic face;
    // no day lands in an empty cell before day 1.
    void everyTextOnce() {
        const QList<DrawnText> texts =
            views::yearlyTexts(2024, YearlyStyle::Screen, core::HolidayRules::Rules2000, inkOf20);
        QCOMPARE(texts.size(), 1 + 12 * 8 + 366);
        for (const DrawnText& t : texts) {
            QVERIFY(t.bold);
            QCOMPARE(t.face, platform::faces::PGothic);
        }
        // February 2024 starts on Thursday: nothing in the first four columns of week 0.
        for (int column = 0; column < 4; ++column)
            for (int offset : {0, 60})
                QVERIFY(!textAt(texts, QPointF(2400 + 270 * column + offset, 700)));
        QCOMPARE(textAt(texts, QPointF(2400 + 4 * 270, 700 + 4 * 220))->text,
                 QStringLiteral(" 29 "));
    }

    // On screen two-digit days are narrowed until the widest leaves 3 pixels before the next
    // column, 18 pixels on: at 10 points the bold face gains 10 / 72 x 96 / 24 pixels, so the
    // ink may take 14.44 pixels. Single digits and the paper keep their width, and the paper
    // measures nothing.
    void screenDaysNarrowToTheirColumn_data() {
        QTest::addColumn<double>("ink");
        QTest::addColumn<int>("stretch");
        QTest::newRow("room to spare") << 10.0 << 100;
        QTest::newRow("exactly fits") << 14.4 << 100;
        QTest::newRow("narrowed") << 20.0 << 72;
        QTest::newRow("at most halved") << 40.0 << 50;
    }
    void screenDaysNarrowToTheirColumn() {
        QFETCH(double, ink);
        QFETCH(int, stretch);
        QStringList measured;
        QSet<QString> faces;
        QSet<double> sizes;
        const auto measure = [&](const QString& text, const QString& face, double points) {
            measured << text;
            faces << face;
            sizes << points;
            return text == QStringLiteral("28") ? ink : 1.0;
        };
        const QList<DrawnText> screen =
            views::yearlyTexts(2026, YearlyStyle::Screen, core::HolidayRules::Rules2000, measure);
        QCOMPARE(measured.size(), 22);
        QCOMPARE(faces, QSet<QString>{platform::faces::PGothic});
        QCOMPARE(sizes, QSet<double>{10.0});
        QCOMPARE(textAt(screen, QPointF(200 + 6 * 270, 920))->stretch, stretch);  // 10 January
        QCOMPARE(textAt(screen, QPointF(200 + 4 * 270 + 60, 700))->stretch, 100); // 1 January
        measured.clear();
        for (const DrawnText& t :
             views::yearlyTexts(2026, YearlyStyle::Printed, core::HolidayRules::Rules2000, measure))
            QCOMPARE(t.stretch, 100);
        QVERIFY(measured.isEmpty());
    }

    // The window's client area is stretched over 300 x 210 mm of landscape A4.
    void printedPageStretchesTheClientArea_data() {
        QTest::addColumn<double>("width");
        QTest::addColumn<double>("height");
        QTest::newRow("design size") << 8868.0 << 6636.0;
        QTest::newRow("resized") << 12000.0 << 4000.0;
    }
    void printedPageStretchesTheClientArea() {
        QFETCH(double, width);
        QFETCH(double, height);
        const QList<DrawnText> page =
            views::yearlyPrintTexts(2026, core::HolidayRules::Rules2000, width, height);
        QCOMPARE(views::YearlyPrintScale, QSizeF(300, 210));
        const QList<DrawnText> printed =
            views::yearlyTexts(2026, YearlyStyle::Printed, core::HolidayRules::Rules2000, inkOf20);
        QCOMPARE(page.size(), printed.size());
        for (qsizetype i = 0; i < printed.size(); ++i) {
            DrawnText expected = printed[i];
            expected.at = QPointF(300 * expected.at.x() / width, 210 * expected.at.y() / height);
            QCOMPARE(page[i], expected);
        }
    }

    // Each day of 2026 is found from a point just inside its number's start, in the square it
    // is written in.
    void everyDayFoundWhereItIsWritten() {
        const QList<DrawnText> texts =
            views::yearlyTexts(2026, YearlyStyle::Screen, core::HolidayRules::Rules2000, inkOf20);
        int found = 0;
        qsizetype next = 1; // after the year, each month's number and headers, then its days
        for (int month = 1; month <= 12; ++month) {
            next += 8;
            for (int day = 1; day <= core::monthLength(2026, qint16(month)); ++day) {
                const DrawnText& t = texts[next++];
                QCOMPARE(t.text.trimmed(), QString::number(day));
                const std::optional<views::YearlyDay> at =
                    views::yearlyDayAt(2026, t.at + QPointF(1, 1));
                QVERIFY(at);
                QCOMPARE(at->month, month);
                QCOMPARE(at->day, day);
                QVERIFY(at->square.contains(t.at));
                QCOMPARE(at->square.size(), QSizeF(270, 220));
                ++found;
            }
        }
        QCOMPARE(found, 365);
    }

    // Places of the page where no day is written.
    void noDayAt_data() {
        QTest::addColumn<QPointF>("at");
        QTest::newRow("January's headers") << QPointF(260, 520);
        QTest::newRow("before 1 January, a Thursday") << QPointF(201, 701);
        QTest::newRow("after 28 February, a Saturday") << QPointF(2401, 1581);
        QTest::newRow("between two months") << QPointF(2150, 800);
        QTest::newRow("between two rows of months") << QPointF(300, 2100);
        QTest::newRow("the year") << QPointF(150, 150);
        QTest::newRow("beyond the page") << QPointF(9000, 9000);
        QTest::newRow("before the page") << QPointF(-10, 710);
    }
    void noDayAt() {
        QFETCH(QPointF, at);
        QCOMPARE(views::yearlyDayAt(2026, at).has_value(), false);
    }
};

REGISTER_SUITE(TestYearlyPage);

#include "test_yearly_page.moc"
