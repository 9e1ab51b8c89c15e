#include "core/page_style.h"
#include "designer_world.h"
#include "tests/support/suites.h"

using designer::Form8;
using designer::Form9;
using platform::FontChoice;
using platform::SSOption;
namespace colors = platform::colors;

namespace {

// The designer laid out for December 2026 and its colour and size dialog shown.
struct Settings {
    testing::DesignerWorld d;
    Form8* designer = d.shown(12);
    Form9* dialog = nullptr;

    Settings() {
        QTest::mouseClick(designer->SSCommand4, Qt::LeftButton);
        dialog = d.h.windows->find<Form9>();
    }
    int colourDialogs() const { return int(d.h.dialogs.colorsAsked.size()); }
};

} // namespace

class TestForm9 : public QObject {
    Q_OBJECT
private slots:
    void layout() {
        Settings s;
        Form9* w = s.dialog;
        QCOMPARE(w->caption(), QStringLiteral("色とサイズの設定"));
        QCOMPARE(w->SSFrame1->caption(), QStringLiteral("色"));
        QCOMPARE(w->SSFrame2->caption(), QStringLiteral("サイズ"));
        const QStringList captions{QStringLiteral("　年"),  QStringLiteral("　月"),
                                   QStringLiteral(" 日曜"), QStringLiteral(" 土曜"),
                                   QStringLiteral(" 平日"), QStringLiteral("　年"),
                                   QStringLiteral("　月")};
        for (int i = 1; i <= 7; ++i) {
            auto* option = w->findChild<SSOption*>(QStringLiteral("SSOption%1").arg(i));
            QVERIFY(option);
            QCOMPARE(option->text(), captions[i - 1]);
            QVERIFY(!option->value());
        }
        QCOMPARE(w->SSCommand1->caption(), QStringLiteral("中止"));
        QCOMPARE(w->SSOption7->geometry(), platform::pixelRect(2280, 1000, 732, 252));
    }

    // Selecting an option opens the colour dialog; the option shows its colour. The seven
    // options are one group.
    void colourOptionsChooseTheirColour() {
        Settings s;
        Form9* w = s.dialog;
        s.d.h.dialogs.colorAnswers.enqueue(colors::DarkGreen);
        QTest::mouseClick(w->SSOption5, Qt::LeftButton);
        QCOMPARE(w->SSOption5->foreColor(), colors::DarkGreen);
        QCOMPARE(s.colourDialogs(), 1);
        // A click on the selected option selects nothing new and opens nothing.
        QTest::mouseClick(w->SSOption5, Qt::LeftButton);
        QCOMPARE(s.colourDialogs(), 1);
        // A double click opens the dialog again, starting from its last colour; cancel keeps.
        QTest::mouseDClick(w->SSOption5, Qt::LeftButton);
        QCOMPARE(s.colourDialogs(), 2);
        QCOMPARE(s.d.h.dialogs.colorsAsked.last(), colors::DarkGreen);
        QCOMPARE(w->SSOption5->foreColor(), colors::DarkGreen);
        QTest::mouseClick(w->SSOption6, Qt::LeftButton);
        QVERIFY(!w->SSOption5->value());
    }

    // The size options write the year and month fonts into the style at once.
    void sizeOptionsChooseTheTitleFonts() {
        Settings s;
        FontChoice year;
        year.name = QStringLiteral("IPAMincho");
        year.size = 36.5;
        year.italic = true;
        s.d.h.dialogs.fontAnswers.enqueue(year);
        QTest::mouseClick(s.dialog->SSOption6, Qt::LeftButton);
        const core::PageStyle& style = s.d.h.state.Style;
        QCOMPARE(style.StyleFontName[1], QStringLiteral("IPAMincho"));
        QCOMPARE(style.StyleFontSize[1], qint16(36));
        QCOMPARE(style.StyleFontItalic[1], qint16(-1));
        QCOMPARE(style.StyleFontSize[2], qint16(8));
        QTest::mouseClick(s.dialog->SSOption7, Qt::LeftButton); // cancelled
        QCOMPARE(style.StyleFontSize[2], qint16(8));
    }

    // "中止" untouched still switches to label colours and the titles' own fonts, sized from
    // the style: a 36-point year shows at about 36 x 3720 / 11906 points, and never below 8.
    void cancelUntouchedAppliesTheTitleSizes() {
        Settings s;
        core::PageStyle& style = s.d.h.state.Style;
        style.StyleFontSize[1] = 36;
        style.StyleFontName[1] = QStringLiteral("IPAMincho");
        QTest::mouseClick(s.dialog->SSCommand1, Qt::LeftButton);
        QCOMPARE(style.CustomColours, qint16(1));
        QCOMPARE(style.TitleFontsSeparate, qint16(1));
        const QFont year = s.designer->Frame1->Label1->font();
        QCOMPARE(year.family(), QStringLiteral("IPAMincho"));
        QVERIFY2(qAbs(year.pointSizeF() - 36 * 3720 / platform::A4Paper.widthTwips()) < 1.5,
                 qPrintable(QString::number(year.pointSizeF())));
        QCOMPARE(s.designer->Frame1->Label2->font().pointSizeF(), 8.0);
        QCOMPARE(s.designer->Frame1->Label1->text(), QStringLiteral("2026"));
        QCOMPARE(s.designer->Frame1->Label2->text(), QStringLiteral("12"));
        QCOMPARE(s.designer->Frame1->Label4[4]->foreColor(), colors::WindowText);
    }

    // Closed by its frame, the dialog applies nothing; fonts chosen stay in the style.
    void closingByTheFrameAppliesNothing() {
        Settings s;
        s.d.h.dialogs.colorAnswers.enqueue(colors::DarkGreen);
        QTest::mouseClick(s.dialog->SSOption1, Qt::LeftButton);
        s.dialog->close();
        QVERIFY(!s.d.h.windows->isLoaded<Form9>());
        QCOMPARE(s.designer->Frame1->Label1->foreColor(), colors::Black);
        QCOMPARE(s.d.h.state.Style.CustomColours, qint16(-1));
    }

    // Applying before the first 表示: colours apply, the empty titles keep their size.
    void cancelBeforeTheFirstShowAppliesColoursOnly() {
        testing::DesignerWorld d;
        Form8* w = d.open();
        QTest::mouseClick(w->SSCommand4, Qt::LeftButton);
        Form9* dialog = d.h.windows->find<Form9>();
        d.h.dialogs.colorAnswers.enqueue(colors::Blue);
        QTest::mouseClick(dialog->SSOption2, Qt::LeftButton);
        QTest::mouseClick(dialog->SSCommand1, Qt::LeftButton);
        QCOMPARE(w->Frame1->Label2->foreColor(), colors::Blue);
        QCOMPARE(w->Frame1->Label2->text(), QString());
        QCOMPARE(w->Frame1->Label2->geometry(), platform::pixelRect(1440, 3000, 400, 252));
    }
};

REGISTER_SUITE(TestForm9);

#include "test_colour_size_dialog.moc"
