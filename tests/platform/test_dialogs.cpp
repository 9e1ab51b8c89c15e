#include "platform/font_color_dialog.h"
#include "platform/fonts.h"
#include "tests/support/scripted_dialogs.h"
#include "tests/support/suites.h"

#include <QDialogButtonBox>
#include <QFontDatabase>
#include <QFontDialog>
#include <QLineEdit>
#include <QPrinter>
#include <QPrinterInfo>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>

using namespace platform;

namespace {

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

QFontDialog* fontPart(FontColorDialog& dialog) {
    auto* fonts = dialog.findChild<QFontDialog*>();
    Q_ASSERT(fonts);
    return fonts;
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
    void boldAndItalicFollowStylesNotFaces();
    void substitutedFaceIsListedAndKeepsItsName();
    void escapeInTheFontPartCancelsTheDialog();
    void noPrinterIsReportedWithoutADialog();
};

void DialogsTest::scriptedColorsAnswerInTurnThenCancel() {
    ScriptedDialogs dialogs;
    dialogs.colorAnswers.enqueue(colors::Blue);
    dialogs.colorAnswers.enqueue(std::nullopt);
    QCOMPARE(dialogs.chooseColor(colors::Red), std::optional<VbColor>(colors::Blue));
    QCOMPARE(dialogs.chooseColor(colors::WindowText), std::nullopt);
    QCOMPARE(dialogs.chooseColor(colors::Black), std::nullopt);
    QCOMPARE(dialogs.colorsAsked, (QList<VbColor>{colors::Red, colors::WindowText, colors::Black}));
}

void DialogsTest::scriptedFontsAnswerInTurnThenCancel() {
    ScriptedDialogs dialogs;
    dialogs.fontAnswers.enqueue(gothic12());
    QCOMPARE(dialogs.chooseFont(FontChoice{}), std::optional<FontChoice>(gothic12()));
    QCOMPARE(dialogs.chooseFont(gothic12()), std::nullopt);
    QCOMPARE(dialogs.fontsAsked, (QList<FontChoice>{FontChoice{}, gothic12()}));
}

void DialogsTest::scriptedPrinterAnswersAndRecords() {
    ScriptedDialogs dialogs;
    dialogs.printerAnswers.enqueue(PrinterChoice::Ok);
    dialogs.printerAnswers.enqueue(PrinterChoice::NoPrinter);
    QPrinter printer;
    printer.setPrinterName(QString());
    QCOMPARE(dialogs.choosePrinter(printer), PrinterChoice::Ok);
    QCOMPARE(dialogs.choosePrinter(printer), PrinterChoice::NoPrinter);
    QCOMPARE(dialogs.choosePrinter(printer), PrinterChoice::Cancel);
    QCOMPARE(dialogs.printersAsked.size(), 3);
    // Message boxes keep their own queue.
    QCOMPARE(dialogs.asked.size(), 0);
}

void DialogsTest::wholeSizeRoundsHalvesToEven_data() {
    QTest::addColumn<double>("size");
    QTest::addColumn<int>("whole");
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
    const QFont font = choice.applyTo(QFont());
    QCOMPARE(font.pointSizeF(), 10.5);
    QVERIFY(font.strikeOut());
    QVERIFY(font.underline());
    QCOMPARE(FontChoice::fromQFont(font, colors::Red), choice);
}

void DialogsTest::emptyFaceKeepsTheBaseFace() {
    QFont base(QStringLiteral("IPAMincho"), 20);
    base.setUnderline(true);
    const QFont font = FontChoice{}.applyTo(base);
    QCOMPARE(font.family(), QStringLiteral("IPAMincho"));
    QCOMPARE(font.pointSizeF(), 8.0);
    QVERIFY(!font.underline());
}

// OK hands back what the dialog shows: the face, size and effects it started with and the
// colour set in it, a system colour left as it was.
void DialogsTest::fontDialogAnswersEveryPart() {
    FontChoice start = gothic12();
    start.color = colors::WindowText;
    FontColorDialog dialog(start);
    dialog.show();
    FontChoice shown = dialog.choice();
    QCOMPARE(shown.color, colors::WindowText);
    QCOMPARE(shown.size, 12.0);
    QVERIFY(shown.bold && shown.strikethrough && shown.underline && !shown.italic);
    QCOMPARE(shown.name, QStringLiteral("IPAGothic"));

    // A size picked in the list keeps bold on the one-style Japanese face.
    QFontDialog* fonts = fontPart(dialog);
    QFont bigger = fonts->currentFont();
    bigger.setPointSize(14);
    fonts->setCurrentFont(bigger);
    shown.size = 14;
    dialog.setColor(colors::Navy);
    auto* buttons = dialog.findChild<QDialogButtonBox*>();
    QVERIFY(buttons);
    QTest::mouseClick(buttons->button(QDialogButtonBox::Ok), Qt::LeftButton);
    QCOMPARE(dialog.result(), int(QDialog::Accepted));
    shown.color = colors::Navy;
    QCOMPARE(dialog.choice(), shown);
}

void DialogsTest::boldAndItalicFollowStylesNotFaces() {
    const QString face = QStringLiteral("DejaVu Serif");
    if (!QFontDatabase::styles(face).contains(QStringLiteral("Bold Italic")))
        QSKIP("needs a face with a bold italic style");
    FontChoice start;
    start.name = face;
    start.size = 10;
    FontColorDialog dialog(start);
    QFontDialog* fonts = fontPart(dialog);
    QFont font(face, 10);
    font.setBold(true);
    font.setItalic(true);
    fonts->setCurrentFont(font);
    QVERIFY(dialog.choice().bold);
    QVERIFY(dialog.choice().italic);
    font.setItalic(false);
    fonts->setCurrentFont(font);
    QVERIFY(dialog.choice().bold);
    QVERIFY(!dialog.choice().italic);
    // The Japanese face has no bold style of its own; bold stays as the user set it.
    fonts->setCurrentFont(QFont(QStringLiteral("IPAGothic"), 10));
    QCOMPARE(dialog.choice().name, QStringLiteral("IPAGothic"));
    QVERIFY(dialog.choice().bold);
}

// ＭＳ ゴシック is drawn with IPAGothic: the list starts there, and OK on it hands back the name
// the caller gave; another face picked is handed back by its own name.
void DialogsTest::substitutedFaceIsListedAndKeepsItsName() {
    installFontSubstitutions();
    FontChoice start = gothic12();
    start.name = faces::Gothic;
    FontColorDialog dialog(start);
    QCOMPARE(fontPart(dialog)->currentFont().family(), QStringLiteral("IPAGothic"));
    QCOMPARE(dialog.choice().name, faces::Gothic);
    fontPart(dialog)->setCurrentFont(QFont(QStringLiteral("IPAMincho"), 12));
    QCOMPARE(dialog.choice().name, QStringLiteral("IPAMincho"));
}

void DialogsTest::escapeInTheFontPartCancelsTheDialog() {
    FontColorDialog dialog(gothic12());
    dialog.show();
    QLineEdit* edit = fontPart(dialog)->findChild<QLineEdit*>();
    QVERIFY(edit);
    QSignalSpy rejected(&dialog, &QDialog::rejected);
    QTest::keyClick(edit, Qt::Key_Escape);
    QCOMPARE(rejected.size(), 1);
    QVERIFY(dialog.isHidden());
}

void DialogsTest::noPrinterIsReportedWithoutADialog() {
    if (!QPrinterInfo::availablePrinters().isEmpty())
        QSKIP("this machine has a printer");
    QPrinter printer;
    QtDialogs dialogs;
    QCOMPARE(dialogs.choosePrinter(printer), PrinterChoice::NoPrinter);
}

REGISTER_SUITE(DialogsTest);
#include "test_dialogs.moc"
