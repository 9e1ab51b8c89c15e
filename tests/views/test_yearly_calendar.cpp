#include "platform/widgets/fonts.h"
#include "tests/support/suites.h"
#include "views/widgets/yearly_calendar.h"
#include "views/widgets/yearly_page_qt.h"

#include "month_world.h"

#include <QTest>

using platform::Answer;
using views::Form12;
using views::YearlyStyle;

namespace {

// The yearly calendar loaded the way the main window's "年間" button loads it.
struct Yearly {
    testing::Harness h;
    Form12* form = nullptr;

    explicit Yearly(int viewYear) {
        h.state.ViewYear = qint16(viewYear);
        h.windows->define<Form12>([this] { return new Form12(h.state, h.services, *h.windows); });
        form = h.windows->show<Form12>();
    }
    QString yearShown() const { return form->drawing().value(0).text; }
};

// How many pixels of a colour lie in a rectangle of the window's image, each channel within
// `tolerance` of it (narrowed letters are drawn with softer edges).
int pixelsOf(const QImage& image, const QRect& rect, QColor colour, int tolerance = 0) {
    const auto near = [&](QColor c) {
        return std::abs(c.red() - colour.red()) <= tolerance &&
               std::abs(c.green() - colour.green()) <= tolerance &&
               std::abs(c.blue() - colour.blue()) <= tolerance;
    };
    int count = 0;
    for (int y = rect.top(); y <= rect.bottom(); ++y)
        for (int x = rect.left(); x <= rect.right(); ++x)
            count += near(image.pixelColor(x, y)) ? 1 : 0;
    return count;
}

} // namespace

class TestForm12 : public QObject {
    Q_OBJECT
private slots:
    // The faces the windows ask for, mapped as the program maps them at start-up.
    void initTestCase() { platform::installFontSubstitutions(); }
    void layout() {
        Yearly y(2026);
        QCOMPARE(y.form->caption(), QStringLiteral("年間カレンダー"));
        QCOMPARE(y.form->size(), platform::pixelSize(8868, 6636));
        QCOMPARE(y.form->palette().color(QPalette::Window), QColor(Qt::white));
        QVERIFY(!(y.form->windowFlags() & Qt::WindowMaximizeButtonHint));
        QCOMPARE(y.form->findChild<QScrollBar*>(QStringLiteral("HScroll1")), y.form->HScroll1);
        QCOMPARE(y.form->HScroll1->geometry(), platform::pixelRect(720, 6240, 500, 252));
        QCOMPARE(y.form->SSCommand3->caption(), QStringLiteral("印刷"));
        QCOMPARE(y.form->SSCommand3->geometry(), platform::pixelRect(7200, 6240, 600, 300));
        QCOMPARE(y.form->SSCommand2->caption(), QStringLiteral("中止"));
        QCOMPARE(y.form->SSCommand2->geometry(), platform::pixelRect(8040, 6240, 600, 300));
    }

    void loadShowsTheViewYear() {
        Yearly y(2026);
        QCOMPARE(y.form->SkeletonYear, qint16(2026));
        QCOMPARE(y.form->HScroll1->value(), 2026);
        QCOMPARE(y.form->drawing(),
                 views::yearlyTexts(2026, YearlyStyle::Screen, core::HolidayRules::Rules2000,
                                    views::screenInkWidth));
    }

    // The bar steps the year by one and stops at the years the calendar covers.
    void barStepsTheYear() {
        Yearly y(2026);
        y.form->HScroll1->triggerAction(QAbstractSlider::SliderSingleStepAdd);
        QCOMPARE(y.form->SkeletonYear, qint16(2027));
        QCOMPARE(y.form->drawing(),
                 views::yearlyTexts(2027, YearlyStyle::Screen, core::HolidayRules::Rules2000,
                                    views::screenInkWidth));
        y.form->HScroll1->triggerAction(QAbstractSlider::SliderPageStepSub);
        QCOMPARE(y.yearShown(), QStringLiteral(" 2026 "));
        y.form->HScroll1->setValue(9999);
        y.form->HScroll1->triggerAction(QAbstractSlider::SliderSingleStepAdd);
        QCOMPARE(y.yearShown(), QStringLiteral(" 9999 "));
        y.form->HScroll1->setValue(100);
        y.form->HScroll1->triggerAction(QAbstractSlider::SliderSingleStepSub);
        QCOMPARE(y.form->SkeletonYear, qint16(100));
        QCOMPARE(y.yearShown(), QStringLiteral(" 100 "));
    }

    // The days stand in their colours where the page places them, also after the window was
    // covered (hidden) and shown again.
    void drawsTheDaysInTheirColours() {
        Yearly y(2026);
        y.form->hide();
        y.form->show();
        const QImage image = y.form->grab().toImage();
        // A day's text box: from its place, 270 twips wide and 220 high.
        const auto box = [](int x, int y) { return platform::pixelRect(x, y, 270, 220); };
        const QRect newYear = box(200 + 4 * 270, 700);                   // 1 January, red
        const QRect saturday = box(200 + 6 * 270, 920);                  // 10 January, blue
        const QRect plain = box(200 + 3 * 270 + 60, 2920);               // 6 May, black
        const QRect empty = platform::pixelRect(200, 740, 4 * 270, 180); // before 1 January
        constexpr int Soft = 60;
        QVERIFY(pixelsOf(image, newYear, Qt::red, Soft) > 5);
        QCOMPARE(pixelsOf(image, newYear, Qt::blue, Soft), 0);
        QVERIFY(pixelsOf(image, saturday, Qt::blue, Soft) > 5);
        QCOMPARE(pixelsOf(image, saturday, Qt::red, Soft), 0);
        QVERIFY(pixelsOf(image, plain, Qt::black, Soft) > 5);
        QCOMPARE(pixelsOf(image, plain, Qt::red, Soft), 0);
        QCOMPARE(pixelsOf(image, empty, Qt::white), empty.width() * empty.height());
    }

    // Neighbouring two-digit days leave more white between them than a number's own digits:
    // the proportional face's digits at 10 points bold fill most of the 18 pixels from one
    // column to the next.
    void twoDigitDaysDoNotTouch() {
        Yearly y(2026);
        const QImage image = y.form->grab().toImage();
        const QList<platform::DrawnText>& texts = y.form->drawing();
        int pairs = 0;
        for (qsizetype i = 1; i + 1 < texts.size(); ++i) {
            const platform::DrawnText& left = texts[i];
            const platform::DrawnText& right = texts[i + 1];
            if (left.text.trimmed().size() != 2 || right.text.trimmed().size() != 2 ||
                right.at != left.at + QPointF(270, 0))
                continue;
            ++pairs;
            // Where the left number ends and the right one begins, over the row's digits.
            const int x = platform::toPixels(int(left.at.x()));
            const int top = platform::toPixels(int(left.at.y()));
            bool gap = false;
            for (int column = x + 15; column <= x + 25 && !gap; ++column)
                gap = pixelsOf(image, QRect(column, top, 2, 14), Qt::white) == 2 * 14;
            QVERIFY2(gap, qPrintable(left.text + QStringLiteral("|") + right.text));
        }
        QVERIFY(pairs > 100);
    }

    void stopUnloads() {
        Yearly y(2026);
        y.form->SSCommand2->click();
        QVERIFY(!y.h.windows->isLoaded<Form12>());
    }

    void cancelledPrintPrintsNothing() {
        Yearly y(2026);
        y.h.dialogs.answers.enqueue(Answer::Cancel);
        y.form->SSCommand3->click();
        QCOMPARE(y.h.dialogs.asked.size(), 1);
        QCOMPARE(y.h.dialogs.asked[0].text, QStringLiteral("　　印刷しますか？"));
        QCOMPARE(y.h.dialogs.asked[0].title, QStringLiteral("印刷"));
        QCOMPARE(y.h.dialogs.asked[0].buttons, platform::Buttons::OkCancel);
        QVERIFY(y.h.printer.textDocuments.isEmpty());
        QCOMPARE(y.form->PrintScaleWidth, 0.0);
    }

    // The page printed is the year shown, stretched from the client size at that moment.
    void printStretchesTheWindowAsItIs() {
        Yearly y(2026);
        y.form->HScroll1->setValue(2030);
        y.form->resize(platform::pixelSize(12000, 4500));
        y.h.dialogs.answers.enqueue(Answer::Ok);
        y.form->SSCommand3->click();
        QCOMPARE(y.form->PrintScaleWidth, 12000.0);
        QCOMPARE(y.form->PrintScaleHeight, 4500.0);
        QCOMPARE(y.h.printer.textDocuments.size(), 1);
        const auto& printed = y.h.printer.textDocuments[0];
        QCOMPARE(printed.name, QStringLiteral("年間カレンダー"));
        QCOMPARE(printed.page.texts,
                 views::yearlyPrintTexts(2030, core::HolidayRules::Rules2000, 12000, 4500));
        QCOMPARE(printed.page.paper.id(), QPageSize::A4);
        QCOMPARE(printed.page.orientation, QPageLayout::Landscape);
        QCOMPARE(printed.page.scale, QSizeF(300, 210));
    }
};

REGISTER_SUITE(TestForm12);

#include "test_yearly_calendar.moc"
