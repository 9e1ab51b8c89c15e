/*
 * Tests the dialog layer. ScriptedDialogs hands out queued answers in order, cancels once a queue
 * is empty, and records every request. FontChoice rounds its size and converts to and from QFont.
 * FontColorDialog's widgets, found by object name, are driven the way a user would drive them, and
 * the test checks both choice() and the sample label. QtDialogs reports a missing printer.
 */
#include "platform/widgets/font_choice_qt.h"
#include "platform/widgets/font_color_dialog.h"
#include "platform/widgets/fonts.h"
#include "platform/widgets/print_support.h"
#include "tests/support/pdf_printer_setup.h"
#include "tests/support/scripted_dialogs.h"
#include "tests/support/suites.h"

#include <QDialogButtonBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>

using namespace platform;

namespace {

// Sets every field away from its default, so a round trip that drops any field fails the
// comparison.
FontChoice gothic12() {
    FontChoice choice;
    choice.name = QStringLiteral("IPAGothic");
    choice.size = 12;
    choice.bold = true;
    choice.strikethrough = true;
    choice.underline = true;
    choice.color = colors::Red;
    return choice;
}

// Looks up a dialog child by its object name and asserts that it exists.
template <class W> W* part(FontColorDialog& dialog, const char* name) {
    auto* w = dialog.findChild<W*>(QLatin1String(name));
    Q_ASSERT(w);
    return w;
}

// Selects the exact match as the current item, which the dialog sees just as it sees a click in
// the list.
void pick(QListWidget* list, const QString& item) {
    const QList<QListWidgetItem*> found = list->findItems(item, Qt::MatchExactly);
    Q_ASSERT(!found.isEmpty());
    list->setCurrentItem(found.first());
}

} // namespace

class DialogsTest : public QObject {
    Q_OBJECT
private slots:
    void scriptedColorsAnswerInTurnThenCancel();
    void scriptedFontsAnswerInTurnThenCancel();
    void scriptedPrinterAnswersAndRecords();
    void wholeSizeRoundsHalvesToEven_data();
    void wholeSizeRoundsHalvesToEven();
    void choiceRoundTripsThroughQFont();
    void emptyFaceKeepsTheBaseFace();
    void fontDialogAnswersEveryPart();
    void styleListOpensOnTheFontsStyle_data();
    void styleListOpensOnTheFontsStyle();
    void sizeTakesHalfPoints();
    void substitutedFaceIsListedAndKeepsItsName();
    void escapeCancelsTheFontDialog();
    void noPrinterIsReportedWithoutADialog();
};

void DialogsTest::scriptedColorsAnswerInTurnThenCancel() {
    ScriptedDialogs dialogs;
    dialogs.colorAnswers.enqueue(colors::Blue);
    dialogs.colorAnswers.enqueue(std::nullopt);
    // Answers come out in queue order. The third call finds the queue empty and gets nullopt,
    // which means cancel, yet every call is still recorded.
    QCOMPARE(dialogs.chooseColor(colors::Red), std::optional<VbColor>(colors::Blue));
    QCOMPARE(dialogs.chooseColor(colors::WindowText), std::nullopt);
    QCOMPARE(dialogs.chooseColor(colors::Black), std::nullopt);
    QCOMPARE(dialogs.colorsAsked, (QList<VbColor>{colors::Red, colors::WindowText, colors::Black}));
}

void DialogsTest::scriptedFontsAnswerInTurnThenCancel() {
    ScriptedDialogs dialogs;
    dialogs.fontAnswers.enqueue(gothic12());
    // With one font answer queued, the second call cancels. Both requests are recorded, including
    // the one that started from an empty choice.
    QCOMPARE(dialogs.chooseFont(FontChoice{}), std::optional<FontChoice>(gothic12()));
    QCOMPARE(dialogs.chooseFont(gothic12()), std::nullopt);
    QCOMPARE(dialogs.fontsAsked, (QList<FontChoice>{FontChoice{}, gothic12()}));
}

void DialogsTest::scriptedPrinterAnswersAndRecords() {
    ScriptedDialogs dialogs;
    dialogs.printerAnswers.enqueue(PrinterChoice::Ok);
    dialogs.printerAnswers.enqueue(PrinterChoice::NoPrinter);
    PdfPrinterSetup printer;
    QCOMPARE(dialogs.choosePrinter(printer), PrinterChoice::Ok);
    QCOMPARE(dialogs.choosePrinter(printer), PrinterChoice::NoPrinter);
    // An empty printer queue answers Cancel.
    QCOMPARE(dialogs.choosePrinter(printer), PrinterChoice::Cancel);
    QCOMPARE(dialogs.printersAsked.size(), 3);
    // Message boxes keep their own queue.
    QCOMPARE(dialogs.asked.size(), 0);
}

void DialogsTest::wholeSizeRoundsHalvesToEven_data() {
    QTest::addColumn<double>("size");
    QTest::addColumn<int>("whole");
    // Halves go to the even neighbour (10.5 to 10, 11.5 to 12, 0.5 to 0); other fractions go to
    // the nearest whole size.
    QTest::newRow("10.5 down to even") << 10.5 << 10;
    QTest::newRow("11.5 up to even") << 11.5 << 12;
    QTest::newRow("8 stays") << 8.0 << 8;
    QTest::newRow("9.25 down") << 9.25 << 9;
    QTest::newRow("9.75 up") << 9.75 << 10;
    QTest::newRow("0.5 down to 0") << 0.5 << 0;
}

void DialogsTest::wholeSizeRoundsHalvesToEven() {
    QFETCH(double, size);
    QFETCH(int, whole);
    FontChoice choice;
    choice.size = size;
    QCOMPARE(choice.wholeSize(), qint16(whole));
}

void DialogsTest::choiceRoundTripsThroughQFont() {
    FontChoice choice = gothic12();
    choice.size = 10.5;
    choice.italic = true;
    // QFont carries no colour, so it is passed back to fontChoiceOf separately. Every other field,
    // including the half-point size, must survive the trip.
    const QFont font = applyFontChoice(choice, QFont());
    QCOMPARE(font.pointSizeF(), 10.5);
    QVERIFY(font.strikeOut());
    QVERIFY(font.underline());
    QCOMPARE(fontChoiceOf(font, colors::Red), choice);
}

void DialogsTest::emptyFaceKeepsTheBaseFace() {
    QFont base(QStringLiteral("IPAMincho"), 20);
    base.setUnderline(true);
    // An empty choice keeps the base family but still applies its own size, 8, and its effects, so
    // the base's size of 20 and its underline are both replaced.
    const QFont font = applyFontChoice(FontChoice{}, base);
    QCOMPARE(font.family(), QStringLiteral("IPAMincho"));
    QCOMPARE(font.pointSizeF(), 8.0);
    QVERIFY(!font.underline());
}

// OK hands back what the dialog shows: the face, size and effects it started with and the
// colour set in it, a system colour left as it was; the sample shows Japanese and Latin.
void DialogsTest::fontDialogAnswersEveryPart() {
    FontChoice start = gothic12();
    // A system colour such as WindowText must come back unchanged rather than turned into a fixed
    // RGB value.
    start.color = colors::WindowText;
    FontColorDialog dialog(start);
    dialog.show();
    FontChoice shown = dialog.choice();
    // Showing the dialog alone must not change the choice it was given.
    QCOMPARE(shown, start);
    const QString sample = part<QLabel>(dialog, "sample")->text();
    QVERIFY2(sample.contains(u'あ') && sample.contains(u'亜') && sample.contains(u'A'),
             qPrintable(sample));

    // A size picked in the list keeps bold on the one-style Japanese face.
    pick(part<QListWidget>(dialog, "sizes"), QStringLiteral("14"));
    // shown is updated in step with each change made to the dialog, so the final comparison covers
    // every field at once.
    shown.size = 14;
    dialog.setColor(colors::Navy);
    shown.color = colors::Navy;
    QCOMPARE(part<QLabel>(dialog, "sample")->font().pointSizeF(), 14.0);
    auto* buttons = dialog.findChild<QDialogButtonBox*>();
    QVERIFY(buttons);
    // The dialog is accepted through a real click on OK.
    QTest::mouseClick(buttons->button(QDialogButtonBox::Ok), Qt::LeftButton);
    QCOMPARE(dialog.result(), int(QDialog::Accepted));
    QCOMPARE(dialog.choice(), shown);
}

// The style list opens on the style the font has, and a style picked sets bold and italic.
void DialogsTest::styleListOpensOnTheFontsStyle_data() {
    QTest::addColumn<bool>("bold");
    QTest::addColumn<bool>("italic");
    QTest::addColumn<QString>("style");
    // Each row pairs the bold and italic flags with the style-list text expected when the dialog
    // opens.
    QTest::newRow("regular") << false << false << QStringLiteral("標準");
    QTest::newRow("italic") << false << true << QStringLiteral("斜体");
    QTest::newRow("bold") << true << false << QStringLiteral("太字");
    QTest::newRow("bold italic") << true << true << QStringLiteral("太字 斜体");
}

void DialogsTest::styleListOpensOnTheFontsStyle() {
    QFETCH(bool, bold);
    QFETCH(bool, italic);
    QFETCH(QString, style);
    FontChoice start = gothic12();
    start.bold = bold;
    start.italic = italic;
    FontColorDialog dialog(start);
    auto* styles = part<QListWidget>(dialog, "styles");
    // The dialog opens on the matching style. Picking the combined style and then the plain one
    // sets both flags and then clears both.
    QCOMPARE(styles->currentItem()->text(), style);
    pick(styles, QStringLiteral("太字 斜体"));
    QVERIFY(dialog.choice().bold && dialog.choice().italic);
    pick(styles, QStringLiteral("標準"));
    QVERIFY(!dialog.choice().bold && !dialog.choice().italic);
}

// 10.5 points, the usual Japanese size, is typed as it is written.
void DialogsTest::sizeTakesHalfPoints() {
    FontColorDialog dialog(gothic12());
    dialog.show();
    auto* size = part<QLineEdit>(dialog, "size");
    size->clear();
    // Typing into the size field updates the choice and the sample at once, with no need to press
    // OK.
    QTest::keyClicks(size, QStringLiteral("10.5"));
    QCOMPARE(size->text(), QStringLiteral("10.5"));
    QCOMPARE(dialog.choice().size, 10.5);
    QCOMPARE(part<QLabel>(dialog, "sample")->font().pointSizeF(), 10.5);
    // Picking 10.5 in the list gives the same size as typing it.
    pick(part<QListWidget>(dialog, "sizes"), QStringLiteral("10.5"));
    QCOMPARE(dialog.choice().size, 10.5);
}

// ＭＳ ゴシック is drawn with IPAGothic: the list starts there, and OK on it hands back the name
// the caller gave; another face picked is handed back by its own name.
void DialogsTest::substitutedFaceIsListedAndKeepsItsName() {
    // The substitutions must be installed before the dialog is built, because the face list is
    // chosen by the substitute's name.
    installFontSubstitutions();
    FontChoice start = gothic12();
    start.name = faces::Gothic;
    FontColorDialog dialog(start);
    auto* faceList = part<QListWidget>(dialog, "faces");
    QCOMPARE(faceList->currentItem()->text(), QStringLiteral("IPAGothic"));
    // With no face picked, the dialog hands back the caller's name, not the substitute's.
    QCOMPARE(dialog.choice().name, faces::Gothic);
    pick(faceList, QStringLiteral("IPAMincho"));
    QCOMPARE(dialog.choice().name, QStringLiteral("IPAMincho"));
}

void DialogsTest::escapeCancelsTheFontDialog() {
    FontColorDialog dialog(gothic12());
    dialog.show();
    // The spy is attached before the key press so the single rejected signal is counted.
    QSignalSpy rejected(&dialog, &QDialog::rejected);
    // Escape pressed in the size field still closes the whole dialog.
    QTest::keyClick(part<QLineEdit>(dialog, "size"), Qt::Key_Escape);
    QCOMPARE(rejected.size(), 1);
    QVERIFY(dialog.isHidden());
}

void DialogsTest::noPrinterIsReportedWithoutADialog() {
    const PrintModule& module = printModule();
    // The print module may fail to load; if it does, its failure text explains why.
    QVERIFY2(module.support, qPrintable(module.failure));
    const std::unique_ptr<PrinterSetup> printer = module.support->newPrinter(false);
    // With the callable given here returning false, choosePrinter answers NoPrinter.
    QtDialogs dialogs([] { return false; });
    QCOMPARE(dialogs.choosePrinter(*printer), PrinterChoice::NoPrinter);
}

REGISTER_SUITE(DialogsTest);
#include "test_dialogs.moc"
