/*
 * Tests the designer window (Form8) by driving it as a user would through DesignerWorld: the
 * picture settings dialog's "作成" opens it, the dialog's list picks a slot, and "表示" lays out a
 * page. The helpers in the anonymous namespace read results back from the preview labels, the
 * style in the shared state, and the harness's queues of dialog questions and answers. Each test
 * builds its own DesignerWorld, so no window or style state carries from one test to the next.
 * Dialog answers must be enqueued before the click that asks for them.
 */
#include "core/page_style.h"
#include "designer_world.h"
#include "page_letters.h"
#include "platform/core/twips.h"
#include "tests/support/suites.h"
#include "tests/views/month_world.h"

#include <QPointer>

using designer::Form8;
using designer::Form9;
using designer::PreviewLabel;
using platform::FontChoice;
namespace colors = platform::colors;

namespace {

// Looks a label up by its object name, with the array index inside the name as in "Label4(42)";
// gives null when no child has that name.
PreviewLabel* label(Form8* w, const QString& name) {
    return w->findChild<PreviewLabel*>(name);
}

// The day cells' colours as the preview shows them, one word per row.
QString shownColours(Form8* w) {
    // Only the fore colour of cells 1 to 42 is filled in, and those are exactly the cells
    // cellColours reads (column + 7 x row: row 0 column 1 is cell 1, row 5 column 7 is cell 42).
    designer::Page shown;
    for (int n = 1; n <= 42; ++n)
        shown.cells[size_t(n)].fore = w->Frame1->Label4[size_t(n)]->foreColor();
    return testing::cellColours(shown);
}

// HolidayCells is read from index 1, so element 0 is skipped; a count of zero gives an empty list.
QList<qint16> holidayCells(const core::PageStyle& style) {
    return QList<qint16>(style.HolidayCells.begin() + 1,
                         style.HolidayCells.begin() + 1 + style.HolidayCellCount);
}

// Strikethrough is set on every choice so a test can check that the page's printer font keeps it,
// while the style only records name, size and bold.
FontChoice fontOf(const QString& name, double size, bool bold = false) {
    FontChoice f;
    f.name = name;
    f.size = size;
    f.bold = bold;
    f.strikethrough = true;
    return f;
}

// A click on the spin button's right (up) or left (down) arrow.
void spin(Form8* w, bool up) {
    // For a 40-pixel-wide button the up click lands at x 30 and the down click at x 10, both at
    // half height.
    const QRect r = w->SpinButton1->rect();
    QTest::mouseClick(w->SpinButton1, Qt::LeftButton, {},
                      QPoint(up ? r.width() * 3 / 4 : r.width() / 4, r.height() / 2));
}

// Every key goes to SSCommand1; the designer's response is read back from page().picture.
void pressKey(Form8* w, Qt::Key key, Qt::KeyboardModifiers modifiers) {
    QTest::keyClick(w->SSCommand1, key, modifiers);
}

} // namespace

class TestForm8 : public QObject {
    Q_OBJECT
private slots:
    void createOpensTheDesignerModeless() {
        testing::DesignerWorld d;
        Form8* w = d.open();
        QVERIFY(w);
        QVERIFY(w->isVisible());
        QVERIFY(!w->isModal());
        QCOMPARE(w->caption(), QStringLiteral("カレンダー作成"));
        // The preview frame is 3720 twips wide, the width every paper size is scaled down to.
        QCOMPARE(w->Frame1->geometry(), platform::pixelRect(180, 240, 3720, 5260));
        // Cell 42 is the last column (6) of the last row (5); with a column pitch of 360 and a row
        // pitch of 240 twips, its top left is 2640, 4800.
        QCOMPARE(label(w, QStringLiteral("Label4(42)"))->geometry(),
                 platform::pixelRect(480 + 360 * 6, 3600 + 240 * 5, 372, 252));
        QCOMPARE(label(w, QStringLiteral("Label3(0)"))->text(), QStringLiteral("日"));
        QCOMPARE(label(w, QStringLiteral("Label1"))->text(), QString());
        QVERIFY(w->SSCheck2->value());
        QVERIFY(w->SSCheck5->value());
        QVERIFY(!w->Frame1->Image1->isVisible());
        // The dialog stays usable and "作成" again shows the same designer.
        QCOMPARE(d.open(), w);
    }

    // A fresh designer takes its fonts from a fresh font dialog; its colour dialog is loaded
    // unseen with the starting colours.
    void openingResetsTheStyle() {
        testing::DesignerWorld d;
        core::PageStyle& style = d.h.state.Style;
        style.CustomColours = 1;
        style.TitleFontsSeparate = 1;
        style.StyleFontSize[2] = 30;
        d.open();
        // Opening resets the flags set just above to -1 and each of the three fonts to no name, 8
        // points and not bold.
        QCOMPARE(style.CustomColours, qint16(-1));
        QCOMPARE(style.TitleFontsSeparate, qint16(-1));
        for (size_t k = 1; k <= 3; ++k) {
            QCOMPARE(style.StyleFontName[k], QString());
            QCOMPARE(style.StyleFontSize[k], qint16(8));
            QCOMPARE(style.StyleFontBold[k], qint16(0));
        }
        Form9* colours = d.h.windows->find<Form9>();
        QVERIFY(colours);
        QVERIFY(!colours->isVisible());
        QCOMPARE(colours->SSOption3->foreColor(), colors::Red);
        QCOMPARE(colours->SSOption4->foreColor(), colors::Blue);
        QCOMPARE(colours->SSOption5->foreColor(), colors::Black);
        // Nothing was shown to the user while the colour dialog was loaded.
        QVERIFY(d.h.dialogs.asked.isEmpty());
    }

    void showLaysOutDecemberWithThePicture() {
        testing::DesignerWorld d;
        Form8* w = d.shown(12);
        const designer::Page& page = w->page();
        QCOMPARE(page.picture.PictureState, qint16(1));
        QCOMPARE(page.picture.path, d.h.state.ImagePaths[12]);
        // 9000 twips on paper shrink by 3720 / paper width in the preview.
        QCOMPARE(page.picture.width, 3720 * 9000 / platform::A4Paper.widthTwips());
        QVERIFY(w->Frame1->Image1->isVisible());
        QCOMPARE(w->Frame1->Image1->pictureSize(), QSize(600, 400));
        QCOMPARE(w->Frame1->Label1->text(), QStringLiteral("2026"));
        QCOMPARE(w->Frame1->Label2->text(), QStringLiteral("12"));
        // December 2026 begins on a Tuesday, so day d sits in cell d + 2: 1 in cell 3 and 31 in
        // cell 33.
        QCOMPARE(w->Frame1->Label4[3]->text(), QStringLiteral(" 1"));
        QCOMPARE(w->Frame1->Label4[33]->text(), QStringLiteral("31"));
        // Sundays are red and Saturdays blue; cell 25 (23 December) is red as a holiday; empty
        // cells before the 1st and after the 31st stay black.
        QCOMPARE(shownColours(w),
                 QStringLiteral("KKKKKKB RKKKKKB RKKKKKB RKKRKKB RKKKKKK KKKKKKK"));
        QCOMPARE(holidayCells(d.h.state.Style), QList<qint16>{25});
        QCOMPARE(d.h.state.Style.DesignerMonthText, QStringLiteral("12"));
        QCOMPARE(w->Frame1->Label5->text(), QStringLiteral("SAMPLE"));
        QVERIFY(d.h.dialogs.asked.isEmpty());
    }

    // The law has no holiday on 23 December 2026; the held cells follow for print and bitmap.
    void holidayRulesRecolourThePage() {
        testing::DesignerWorld d;
        Form8* w = d.shown(12);
        // Changing the shown year after 表示 must not relayout the page; only the holiday rule
        // change below recolours it.
        d.h.state.ViewYear = 2030; // the page keeps the year it was laid out for
        d.h.state.Choices.setHolidays(core::HolidayRules::CurrentLaw);
        QCOMPARE(w->Frame1->Label1->text(), QStringLiteral("2026"));
        QCOMPARE(shownColours(w),
                 QStringLiteral("KKKKKKB RKKKKKB RKKKKKB RKKKKKB RKKKKKK KKKKKKK"));
        // With no holiday in the month, the count drops to zero.
        QCOMPARE(holidayCells(d.h.state.Style), QList<qint16>{});
    }

    void slotsBeyondTheMonthsShowTheirPictureWithTheShownMonth() {
        testing::DesignerWorld d;
        d.h.state.ViewMonth = 5;
        // Slot 13 is not a month, so its picture is laid out with the month being viewed: May 2026
        // begins on a Friday (cell 6), putting 31 in cell 36.
        Form8* w = d.shown(13);
        QCOMPARE(w->page().picture.path, d.h.state.ImagePaths[13]);
        QCOMPARE(w->Frame1->Label2->text(), QStringLiteral("5"));
        QCOMPARE(w->Frame1->Label4[36]->text(), QStringLiteral("31"));
    }

    void noEntrySelectedLaysOutTheShownMonthWithoutPicture() {
        testing::DesignerWorld d;
        // Slot 0 sets the list row to -1, leaving no entry selected.
        Form8* w = d.shown(0);
        QCOMPARE(w->page().picture.PictureState, qint16(0));
        QVERIFY(!w->Frame1->Image1->isVisible());
        QCOMPARE(w->Frame1->Label2->text(), QStringLiteral("12"));
    }

    // The dialog closed since: no entry, no picture.
    void theDialogClosedMeansNoSlot() {
        testing::DesignerWorld d;
        Form8* w = d.open();
        d.dialog->List1->setCurrentRow(11);
        // Once the settings dialog is unloaded, the row chosen in it no longer counts.
        d.h.windows->unload<views::Form2>();
        QTest::mouseClick(w->SSCommand1, Qt::LeftButton);
        QCOMPARE(w->page().picture.PictureState, qint16(0));
        QCOMPARE(w->Frame1->Label1->text(), QStringLiteral("2026"));
    }

    void aPictureThatCannotBeLoadedStopsTheShow() {
        testing::DesignerWorld d;
        QVERIFY(testing::putFile(d.h.path(QStringLiteral("broken.jpg")), "not a picture"));
        d.h.state.ImagePaths[12] = d.h.path(QStringLiteral("broken.jpg"));
        Form8* w = d.shown(12);
        // A state of -1 marks the failed load; the page is then not laid out at all, so titles and
        // day numbers stay empty, and no message is shown.
        QCOMPARE(w->page().picture.PictureState, qint16(-1));
        QVERIFY(!w->Frame1->Image1->isVisible());
        QCOMPARE(w->Frame1->Label1->text(), QString());
        QCOMPARE(w->Frame1->Label4[3]->text(), QString());
        QVERIFY(d.h.dialogs.asked.isEmpty());
    }

    // "画像" off takes effect at the next 表示; the dialog's next opening turns it on again.
    void pictureBoxLeavesThePictureOut() {
        testing::DesignerWorld d;
        Form8* w = d.shown(12);
        w->SSCheck5->setValue(false);
        // The style changes at once, but the laid-out picture stays until the next 表示.
        QCOMPARE(d.h.state.Style.DesignerPictureOn, qint16(-1));
        QCOMPARE(w->page().picture.PictureState, qint16(1));
        QTest::mouseClick(w->SSCommand1, Qt::LeftButton);
        QCOMPARE(w->page().picture.PictureState, qint16(0));
        QVERIFY(!w->Frame1->Image1->isVisible());
        d.h.windows->unload<views::Form2>();
        d.h.windows->show<views::Form2>();
        // Reopening the settings dialog turns the picture back on.
        QCOMPARE(d.h.state.Style.DesignerPictureOn, qint16(1));
    }

    void spinButtonResizesInStepsOfFifty() {
        testing::DesignerWorld d;
        Form8* w = d.open();
        spin(w, true); // before the first 表示: nothing
        // Before the first 表示 there is no picture to resize; the height stays at its starting 2412
        // twips.
        QCOMPARE(w->page().picture.height, 2412.0);
        QTest::mouseClick(w->SSCommand1, Qt::LeftButton);
        d.dialog->List1->setCurrentRow(11);
        QTest::mouseClick(w->SSCommand1, Qt::LeftButton);
        const designer::PagePicture before = w->page().picture;
        // Two steps up and one down leave a net change of one step, 50 twips; the width follows
        // through PreviewAspect.
        spin(w, true);
        spin(w, true);
        spin(w, false);
        QCOMPARE(w->page().picture.height, before.height + 50);
        QCOMPARE(w->page().picture.width, (before.height + 50) * before.PreviewAspect);
        QCOMPARE(w->Frame1->Image1->height(), platform::toPixels(qRound(before.height + 50)));
    }

    void shiftArrowsMoveThePictureAnywhere() {
        testing::DesignerWorld d;
        Form8* w = d.shown(12);
        for (int i = 0; i < 6; ++i)
            pressKey(w, Qt::Key_Up, Qt::ShiftModifier);
        pressKey(w, Qt::Key_Right, Qt::ShiftModifier);
        pressKey(w, Qt::Key_Up, Qt::ShiftModifier | Qt::ControlModifier);
        pressKey(w, Qt::Key_Left, {});
        // The top ends 300 twips above its start of 240, at -60 twips, which the next line shows
        // as -4 pixels (15 twips per pixel).
        QCOMPARE(w->page().picture.top, 240.0 - 300);
        QCOMPARE(w->page().picture.left, 290.0);
        QCOMPARE(w->Frame1->Image1->y(), -4); // -60 twips
        // The picture's place is kept by the next 表示.
        QTest::mouseClick(w->SSCommand1, Qt::LeftButton);
        QCOMPARE(w->page().picture.top, -60.0);
    }

    void optionsChangeThePreview() {
        testing::DesignerWorld d;
        Form8* w = d.shown(12);
        // Transparency clears the background of cells and titles but not of the "SAMPLE" label.
        w->SSCheck1->setValue(true);
        QVERIFY(w->page().transparent);
        QVERIFY(!w->Frame1->Label4[3]->autoFillBackground());
        QVERIFY(!w->Frame1->Label1->autoFillBackground());
        QVERIFY(w->Frame1->Label5->autoFillBackground());
        w->SSCheck2->setValue(false);
        QVERIFY(!w->Frame1->Label5->isVisible());
        w->SSCheck3->setValue(true);
        QCOMPARE(w->Frame1->Label3[0]->text(), QStringLiteral("Sun"));
        QCOMPARE(w->Frame1->Label3[6]->text(), QStringLiteral("Sat"));
        w->SSCheck4->setValue(true);
        // The upper grid puts the weekday names at 720 twips and the first row of cells at 960,
        // while the picture keeps its top of 240.
        QCOMPARE(w->Frame1->Label3[2]->y(), platform::toPixels(720));
        QCOMPARE(w->Frame1->Label4[1]->y(), platform::toPixels(960));
        QCOMPARE(w->page().picture.top, 240.0);
        w->SSCheck6->setValue(true);
        QCOMPARE(w->page().A4Page, qint16(1));
        w->SSCheck3->setValue(false);
        QCOMPARE(w->Frame1->Label3[1]->text(), QStringLiteral("月"));
    }

    // Sizes are whole points, halves to the even number; the printer keeps the whole choice.
    void fontCommandSetsAllElementsWhileTitlesFollow() {
        testing::DesignerWorld d;
        Form8* w = d.shown(12);
        // 10.5 rounds to 10 and, after the second choice below, 11.5 rounds to 12, halves going to
        // the even number.
        d.h.dialogs.fontAnswers.enqueue(fontOf(QStringLiteral("IPAMincho"), 10.5, true));
        QTest::mouseClick(w->SSCommand7, Qt::LeftButton);
        const core::PageStyle& style = d.h.state.Style;
        for (size_t k = 1; k <= 3; ++k) {
            QCOMPARE(style.StyleFontName[k], QStringLiteral("IPAMincho"));
            QCOMPARE(style.StyleFontSize[k], qint16(10));
            QCOMPARE(style.StyleFontBold[k], qint16(-1));
        }
        QVERIFY(w->page().printerFont.strikethrough);
        QCOMPARE(w->Frame1->Label4[3]->font().family(), QStringLiteral("IPAMincho"));
        QVERIFY(w->Frame1->Label4[3]->font().bold());

        // With separate title fonts, the font command leaves the title slots alone: slot 1 keeps
        // 10 while slot 3 takes the new choice.
        d.h.state.Style.TitleFontsSeparate = 1;
        d.h.dialogs.fontAnswers.enqueue(fontOf(QStringLiteral("IPAGothic"), 11.5));
        QTest::mouseClick(w->SSCommand7, Qt::LeftButton);
        QCOMPARE(style.StyleFontSize[1], qint16(10));
        QCOMPARE(style.StyleFontSize[3], qint16(12));
        QCOMPARE(style.StyleFontName[3], QStringLiteral("IPAGothic"));
        // The dialog starts from the last choice; a cancel changes nothing.
        QTest::mouseClick(w->SSCommand7, Qt::LeftButton);
        QCOMPARE(d.h.dialogs.fontsAsked.last().name, QStringLiteral("IPAGothic"));
        QCOMPARE(style.StyleFontSize[3], qint16(12));
    }

    // Without a printer the button says where printed pages go instead of doing nothing.
    void printerButtonShowsThePrinterDialog() {
        testing::DesignerWorld d;
        Form8* w = d.open();
        // With no answer queued, the printer dialog is asked for and no message follows.
        QTest::mouseClick(w->SSCommand6, Qt::LeftButton);
        QCOMPARE(d.h.dialogs.printersAsked.size(), 1);
        QCOMPARE(d.h.dialogs.asked.size(), 0);
        d.h.dialogs.printerAnswers.enqueue(platform::PrinterChoice::NoPrinter);
        QTest::mouseClick(w->SSCommand6, Qt::LeftButton);
        QCOMPARE(d.h.dialogs.asked.size(), 1);
        QCOMPARE(d.h.dialogs.asked[0].title, QStringLiteral("印刷"));
        // The message must name PDF and the folder where printed pages are written.
        QVERIFY2(d.h.dialogs.asked[0].text.contains(QStringLiteral("PDF")) &&
                     d.h.dialogs.asked[0].text.contains(d.h.current.path()),
                 qPrintable(d.h.dialogs.asked[0].text));
    }

    void settingsShowTheColourDialogWithThePageColours() {
        testing::DesignerWorld d;
        Form8* w = d.shown(12);
        QTest::mouseClick(w->SSCommand4, Qt::LeftButton);
        Form9* dialog = d.h.windows->find<Form9>();
        QVERIFY(dialog && dialog->isVisible());
        // A page laid out with built-in colours shows black for the year option and window text
        // for weekdays.
        QCOMPARE(dialog->SSOption2->foreColor(), colors::Black); // laid out with built-in colours
        QCOMPARE(dialog->SSOption5->foreColor(), colors::WindowText);
        QVERIFY(!dialog->SSOption1->value());
    }

    // Choosing green for Sundays and applying recolours the preview at once, the holiday of
    // 23 December included.
    void appliedColoursRecolourThePreview() {
        testing::DesignerWorld d;
        Form8* w = d.shown(12);
        QTest::mouseClick(w->SSCommand4, Qt::LeftButton);
        Form9* dialog = d.h.windows->find<Form9>();
        d.h.dialogs.colorAnswers.enqueue(colors::DarkGreen);
        QTest::mouseClick(dialog->SSOption3, Qt::LeftButton);
        QCOMPARE(dialog->SSOption3->foreColor(), colors::DarkGreen);
        QTest::mouseClick(dialog->SSCommand1, Qt::LeftButton);
        // The colour dialog is unloaded after the click returns, so the test waits for it.
        QTRY_VERIFY(!d.h.windows->isLoaded<Form9>());
        // Once colours are applied, every cell is coloured by its column, empty ones included;
        // cell 25, the holiday, takes the Sunday green.
        QCOMPARE(shownColours(w),
                 QStringLiteral("GWWWWWB GWWWWWB GWWWWWB GWWGWWB GWWWWWB GWWWWWB"));
        QCOMPARE(w->Frame1->Label3[0]->foreColor(), colors::DarkGreen);
        QCOMPARE(d.h.state.Style.CustomColours, qint16(1));
        QCOMPARE(d.h.state.Style.TitleFontsSeparate, qint16(1));
    }

    void cancelClosesTheDesignerWithItsDialog() {
        testing::DesignerWorld d;
        Form8* w = d.open();
        QTest::mouseClick(w->SSCommand4, Qt::LeftButton);
        // Cancel unloads the designer and its colour dialog, but the settings dialog that opened
        // it stays.
        QTest::mouseClick(w->SSCommand3, Qt::LeftButton);
        QVERIFY(!d.h.windows->isLoaded<Form8>());
        QVERIFY(!d.h.windows->isLoaded<Form9>());
        QVERIFY(d.h.windows->isLoaded<views::Form2>());
    }

    void closingTheDesignerByItsFrameClosesItsDialog() {
        testing::DesignerWorld d;
        // A QPointer because closing the designer may delete it.
        QPointer<Form8> w = d.open();
        QTest::mouseClick(w->SSCommand4, Qt::LeftButton);
        w->close();
        QVERIFY(!d.h.windows->isLoaded<Form8>());
        QVERIFY(!d.h.windows->isLoaded<Form9>());
    }

    // The designer stays open when the picture settings dialog closes.
    void theDesignerOutlivesTheSettingsDialog() {
        testing::DesignerWorld d;
        d.open();
        // SSCommand3 in the settings dialog closes that dialog; the designer must not go with it.
        QTest::mouseClick(d.dialog->SSCommand3, Qt::LeftButton);
        QVERIFY(!d.h.windows->isLoaded<views::Form2>());
        QVERIFY(d.h.windows->isLoaded<Form8>());
    }
};

// Registers the suite so the shared test runner finds and runs these slots.
REGISTER_SUITE(TestForm8);

#include "test_designer_window.moc"
