/*
 * Tests the platform services behind dialogs, random numbers, fonts, window placement and
 * printing. ScriptedDialogs records each message it is asked to show and answers from a queue, so
 * printer tests can check what the user would have been told. QtPrinter is built with those
 * dialogs and with noPrinter, and its output lands as a PDF in the current folder. The PDF tests
 * then read that file with pdftotext or pdftoppm, or cap the file size to force write failures.
 * The window tests show real widgets, and the ownership test needs the event loop to see whether
 * the program keeps running.
 */
#include "platform/core/failure_cause.h"
#include "platform/core/random.h"
#include "platform/session/window_owner.h"
#include "platform/widgets/fonts.h"
#include "platform/widgets/printer.h"
#include "platform/widgets/screen.h"
#include "tests/support/current_dir.h"
#include "tests/support/file_size_limit.h"
#include "tests/support/glyph_stems.h"
#include "tests/support/scripted_dialogs.h"
#include "tests/support/suites.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QFontInfo>
#include <QPainter>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QWidget>
#include <QWindow>

#include <cerrno>

using namespace platform;

// QtTest runs each private slot as one test, in the order declared here. Each `_data` slot
// supplies rows for the slot of the same name.
class ServicesTest : public QObject {
    Q_OBJECT
private slots:
    void scriptedDialogsRecordAndAnswer();
    void randomIsInUnitRangeAndSeedable();
    void fontFacesMapToIpa_data();
    void fontFacesMapToIpa();
    void onTopKeepsWindowShownInPlace();
    void ownedWindowStaysOwnedThroughOnTop();
    void printsToPdfWithoutPrinter();
    void printsTextPageAsTextOnPdf();
    void printedBoldIsAsHeavyAsOnScreen();
    void reportsPdfThatCannotBeWritten();
    void fullDiskLeavesNoPdfCalledSaved();
};

namespace {

// The print system's answer on a machine without a printer, whatever this machine has.
bool noPrinter() {
    return false;
}

// Three texts spread over a landscape A4 page of 300 x 210 units.
TextPage threeTexts() {
    // Every text is bold in the proportional Gothic face. The blanks around the year and the day
    // are part of the text, which is why near() allows a word to start one blank to the right.
    const auto bold = [](QPointF at, const QString& text, quint32 colour, double points) {
        return DrawnText{at, text, VbColor(colour), faces::PGothic, points, true};
    };
    // Page units are 300 x 210 on a landscape A4 sheet of 841.89 x 595.28 points. So (150, 105)
    // lands at the sheet's centre and (270, 190) near its bottom right corner.
    return {QPageSize(QPageSize::A4),
            QPageLayout::Landscape,
            QSizeF(300, 210),
            {bold(QPointF(10, 10), QStringLiteral(" 2026 "), 0xFF00FF, 20),
             bold(QPointF(150, 105), QStringLiteral(" 31 "), 0xFFFF00, 13),
             bold(QPointF(270, 190), QStringLiteral("土"), 0xFF00FF, 13)}};
}

// The words pdftotext reads from a PDF, with the top left of each in points.
QMap<QString, QPointF> wordsOf(const QString& pdf) {
    QProcess pdftotext;
    // With -bbox, pdftotext writes an HTML listing with one word element and its box per word. The
    // `-` sends that listing to standard output.
    pdftotext.start(QStringLiteral("pdftotext"),
                    {QStringLiteral("-bbox"), pdf, QStringLiteral("-")});
    // If pdftotext is missing or fails, the output is empty and so is the map. The word checks
    // then fail.
    pdftotext.waitForFinished();
    const QString html = QString::fromUtf8(pdftotext.readAllStandardOutput());
    // Captures xMin, yMin and the word text; any attributes after yMin are skipped.
    static const QRegularExpression word(
        QStringLiteral("<word xMin=\"([\\d.]+)\" yMin=\"([\\d.]+)\"[^>]*>([^<]+)</word>"));
    QMap<QString, QPointF> words;
    for (const QRegularExpressionMatch& m : word.globalMatch(html))
        words.insert(m.captured(3), QPointF(m.captured(1).toDouble(), m.captured(2).toDouble()));
    return words;
}

} // namespace

void ServicesTest::scriptedDialogsRecordAndAnswer() {
    ScriptedDialogs dialogs;
    // Only one answer is queued. The two later calls, made with the queue empty, are expected to
    // return the first button of their set: Yes, then Ok.
    dialogs.answers.enqueue(Answer::No);
    QCOMPARE(dialogs.message(QStringLiteral("保存しますか？"), Buttons::YesNo,
                             QStringLiteral("メッセージ"), Icon::Question),
             Answer::No);
    QCOMPARE(dialogs.message(QStringLiteral("次へ"), Buttons::YesNoCancel,
                             QStringLiteral("メッセージ"), Icon::None),
             Answer::Yes);
    QCOMPARE(dialogs.message(QStringLiteral("エラー"), Buttons::OkCancel, QStringLiteral("エラー"),
                             Icon::Critical),
             Answer::Ok);
    // Every call is recorded whether or not it had a queued answer. The first call is checked
    // field by field.
    QCOMPARE(dialogs.asked.size(), 3);
    QCOMPARE(dialogs.asked[0].text, QStringLiteral("保存しますか？"));
    QCOMPARE(dialogs.asked[0].buttons, Buttons::YesNo);
    QCOMPARE(dialogs.asked[0].title, QStringLiteral("メッセージ"));
    QCOMPARE(dialogs.asked[0].icon, Icon::Question);
}

void ServicesTest::randomIsInUnitRangeAndSeedable() {
    StdRandom a;
    StdRandom b;
    // The same seed must give the same sequence, so b is compared with a draw by draw.
    a.seed(42);
    b.seed(42);
    double sum = 0;
    for (int i = 0; i < 10000; ++i) {
        const double x = a.next();
        QVERIFY(x >= 0.0 && x < 1.0);
        QCOMPARE(b.next(), x);
        sum += x;
    }
    // The mean of 10000 uniform draws has a standard error of about 1/sqrt(12 × 10000) ≈ 0.003. A
    // fair generator stays well within 0.02 of 0.5.
    QVERIFY(std::abs(sum / 10000 - 0.5) < 0.02);
}

void ServicesTest::fontFacesMapToIpa_data() {
    QTest::addColumn<QString>("face");
    QTest::addColumn<QString>("ipa");
    QTest::newRow("mincho") << faces::Mincho << QStringLiteral("IPAMincho");
    QTest::newRow("gothic") << faces::Gothic << QStringLiteral("IPAGothic");
    QTest::newRow("proportional gothic") << faces::PGothic << QStringLiteral("IPAPGothic");
    QTest::newRow("system") << faces::System << QStringLiteral("IPAGothic");
}

void ServicesTest::fontFacesMapToIpa() {
    QFETCH(QString, face);
    QFETCH(QString, ipa);
    // The substitutions are installed before the font is built, so the face names resolve to the
    // IPA families. The System face lands on IPAGothic.
    installFontSubstitutions();
    // The point size 10.2 checks that a fractional size is kept as given and not rounded.
    const QFont font = vbFont(face, 10.2, true);
    QCOMPARE(QFontInfo(font).family(), ipa);
    QCOMPARE(font.pointSizeF(), 10.2);
    QVERIFY(font.bold());
    QVERIFY(!font.italic());
}

void ServicesTest::onTopKeepsWindowShownInPlace() {
    QWidget window;
    window.setGeometry(40, 50, 200, 100);
    window.show();
    // Waits until the window is exposed, so pos() holds the placement it really got before the
    // flags change.
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    const QPoint place = window.pos();
    QtScreen screen;
    // In Qt, changing a shown widget's window flags hides it. The checks below require setOnTop to
    // show it again at the same place and size.
    screen.setOnTop(window, true);
    QVERIFY(window.windowFlags().testFlag(Qt::WindowStaysOnTopHint));
    QVERIFY(window.isVisible());
    QCOMPARE(window.pos(), place);
    QCOMPARE(window.size(), QSize(200, 100));
    screen.setOnTop(window, false);
    QVERIFY(!window.windowFlags().testFlag(Qt::WindowStaysOnTopHint));
    QVERIFY(window.isVisible());

    QWidget hidden;
    // A hidden widget must stay hidden, so setOnTop shows again only what was visible.
    screen.setOnTop(hidden, true);
    QVERIFY(!hidden.isVisible());
}

// Staying on top changes a window's flags; the window it opened stays owned by it, an owned
// window keeps its owner when it stays on top itself, and closing the owner leaves the owned
// window open with the program running.
void ServicesTest::ownedWindowStaysOwnedThroughOnTop() {
    QWidget owner;
    QWidget owned;
    setOwner(owned, owner);
    owner.show();
    owned.show();
    QVERIFY(QTest::qWaitForWindowExposed(&owned));
    QtScreen screen;
    screen.setOnTop(owner, true);
    screen.setOnTop(owned, true);
    // Both windows have had their flags changed by now, and the ownership must have survived each
    // change.
    QCOMPARE(ownerOf(owned), &owner);
    screen.setOnTop(owner, false);
    QCOMPARE(ownerOf(owned), &owner);

    // The program quits by itself only from its event loop.
    QTimer::singleShot(0, &owner, &QWidget::close);
    QTimer::singleShot(300, [] { QCoreApplication::exit(1); });
    QVERIFY2(QCoreApplication::exec() == 1, "the owned window does not keep the program running");
    QVERIFY(owned.isVisible());
}

void ServicesTest::printsToPdfWithoutPrinter() {
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString old = QDir::currentPath();
    // The PDF is written to the current folder. The old folder is restored before the print result
    // is checked.
    QVERIFY(QDir::setCurrent(dir.path()));
    ScriptedDialogs dialogs;
    QtPrinter printer(dialogs, noPrinter);
    QImage page(300, 420, QImage::Format_RGB32);
    page.fill(Qt::white);
    // A file already holding the wanted name makes the printer choose another name, with ` (2)`
    // before the extension, rather than overwrite it.
    QFile taken(QStringLiteral("年間カレンダー.pdf"));
    QVERIFY(taken.open(QIODevice::WriteOnly));
    taken.close();
    const bool printed =
        printer.printPages({page, page}, QPageLayout::Landscape, QStringLiteral("年間カレンダー"));
    QDir::setCurrent(old);
    QVERIFY(printed);
    const QString pdf = dir.filePath(QStringLiteral("年間カレンダー (2).pdf"));
    QFile file(pdf);
    QVERIFY(file.open(QIODevice::ReadOnly));
    // The written file must start with the PDF signature.
    QVERIFY(file.read(5) == "%PDF-");
    QCOMPARE(dialogs.asked.size(), 1);
    QCOMPARE(dialogs.asked[0].title, QStringLiteral("印刷"));
    QCOMPARE(dialogs.asked[0].icon, Icon::Information);
    // The information message must give the full path of the file that was written.
    QVERIFY2(dialogs.asked[0].text.contains(pdf), qPrintable(dialogs.asked[0].text));
}

// Texts stay text: pdftotext reads each one where the page's units put it on the sheet
// (841.89 x 595.28 points).
void ServicesTest::printsTextPageAsTextOnPdf() {
    QVERIFY2(!QStandardPaths::findExecutable(QStringLiteral("pdftotext")).isEmpty(),
             "pdftotext (poppler-utils) is installed by scripts/setup");
    testing::TemporaryCurrentDir current;
    ScriptedDialogs dialogs;
    QtPrinter printer(dialogs, noPrinter);
    QVERIFY(printer.printTextPage(threeTexts(), QStringLiteral("年間カレンダー")));
    const QMap<QString, QPointF> words =
        wordsOf(current.filePath(QStringLiteral("年間カレンダー.pdf")));
    // The QMap keys are sorted, so the join is the three words in order and nothing else may have
    // been read.
    QCOMPARE(words.keys().join(u' '), QStringLiteral("2026 31 土"));
    // Each word starts at its place, or one blank to the right of it; its top a little below.
    const auto near = [](QPointF word, QPointF place) {
        return word.x() >= place.x() - 1 && word.x() <= place.x() + 8 &&
               word.y() >= place.y() - 1 && word.y() <= place.y() + 8;
    };
    // Expected places are the page units scaled to points: 10 × 841.89 / 300 ≈ 28.1 across and 10
    // × 595.28 / 210 ≈ 28.3 down. In the same way (150, 105) gives 420.9, 297.6.
    QVERIFY2(near(words[QStringLiteral("2026")], QPointF(28.1, 28.3)), "2026");
    QVERIFY2(near(words[QStringLiteral("31")], QPointF(420.9, 297.6)), "31");
    QVERIFY2(near(words[QStringLiteral("土")], QPointF(757.7, 538.6)), "土");
    QCOMPARE(dialogs.asked.size(), 1);
    QCOMPARE(dialogs.asked[0].title, QStringLiteral("印刷"));
}

// The IPA faces have no bold style; bold 日 prints as much heavier than regular as the font
// engine draws it on screen, where it emboldens such a face itself: by a 24th of the em. The
// PDF is read at 288 dots an inch (20 points are 80 pixels); the screen is compared at 60.
void ServicesTest::printedBoldIsAsHeavyAsOnScreen() {
    installFontSubstitutions();
    testing::TemporaryCurrentDir current;
    ScriptedDialogs dialogs;
    QtPrinter printer(dialogs, noPrinter);
    const auto day = [](double x, bool bold) {
        return DrawnText{
            QPointF(x, 50), QStringLiteral("日"), colors::Black, faces::PGothic, 20, bold};
    };
    QVERIFY(printer.printTextPage({QPageSize(QPageSize::A4),
                                   QPageLayout::Landscape,
                                   QSizeF(300, 210),
                                   {day(50, false), day(150, true)}},
                                  QStringLiteral("太字")));
    const QStringList toPng{QStringLiteral("-r"),
                            QStringLiteral("288"),
                            QStringLiteral("-png"),
                            QStringLiteral("-singlefile"),
                            current.filePath(QStringLiteral("太字.pdf")),
                            current.filePath(QStringLiteral("page"))};
    // pdftoppm renders the one page at 288 dpi to page.png. An exit code of 0 is required before
    // the image is read.
    QCOMPARE(QProcess::execute(QStringLiteral("pdftoppm"), toPng), 0);
    const QImage page(current.filePath(QStringLiteral("page.png")));
    QVERIFY(!page.isNull());
    // 50 and 150 of 300 units across 842 points, 50 of 210 down 595 points, 4 pixels a point.
    const double printedGain = (testing::leftStemWidth(page, QRect(1650, 550, 130, 130)) -
                                testing::leftStemWidth(page, QRect(550, 550, 130, 130))) /
                               80;
    // Draws the same glyph at 60 pixels to the em, where the font engine emboldens the face
    // itself. The difference in stem width over 60 is the gain as a share of the em. The printed
    // difference is divided by 80 for the same reason.
    const auto onScreen = [](bool bold) {
        QImage screen(80, 80, QImage::Format_RGB32);
        screen.fill(Qt::white);
        QPainter painter(&screen);
        QFont font = vbFont(faces::PGothic, 20, bold);
        // The pixel size replaces the 20-point size, so the em is exactly 60 pixels whatever the
        // screen's resolution.
        font.setPixelSize(60);
        painter.setFont(font);
        // A baseline at 70 of the 80 rows keeps the whole glyph inside the image, so leftStemWidth
        // measures complete stems.
        painter.drawText(5, 70, QStringLiteral("日"));
        painter.end();
        return testing::leftStemWidth(screen, screen.rect());
    };
    const double screenGain = (onScreen(true) - onScreen(false)) / 60;
    // A hundredth of the em is under one pixel at the printed 80 pixels.
    QVERIFY2(std::abs(printedGain - screenGain) < 0.01,
             qPrintable(QStringLiteral("bold adds %1 of the em on paper, %2 on screen")
                            .arg(printedGain)
                            .arg(screenGain)));
}

// A file name too long for the folder: an error naming the file and its cause, no file.
void ServicesTest::reportsPdfThatCannotBeWritten() {
    testing::TemporaryCurrentDir current;
    ScriptedDialogs dialogs;
    QtPrinter printer(dialogs, noPrinter);
    // 300 bytes is over the 255-byte name limit of common Linux file systems, so creating the file
    // fails with ENAMETOOLONG.
    const QString name(300, QLatin1Char('x'));
    QVERIFY(!printer.printTextPage(threeTexts(), name));
    QCOMPARE(dialogs.asked.size(), 1);
    QCOMPARE(dialogs.asked[0].title, QStringLiteral("エラー"));
    QCOMPARE(dialogs.asked[0].icon, Icon::Exclamation);
    QVERIFY2(dialogs.asked[0].text.contains(name + QStringLiteral(".pdf")),
             qPrintable(dialogs.asked[0].text));
    // The message must carry the cause in the same words that failureCause gives for ENAMETOOLONG.
    QVERIFY2(dialogs.asked[0].text.contains(platform::failureCause(ENAMETOOLONG)),
             qPrintable(dialogs.asked[0].text));
    // Nothing may be left behind, not even a partial or temporary file.
    QVERIFY(QDir(current.path()).isEmpty());
}

// A disk that fills up while the document is written, even within its last bytes: an error,
// and no PDF at all.
void ServicesTest::fullDiskLeavesNoPdfCalledSaved() {
    testing::TemporaryCurrentDir current;
    ScriptedDialogs dialogs;
    QtPrinter printer(dialogs, noPrinter);
    QImage page(600, 840, QImage::Format_RGB32);
    page.fill(Qt::darkCyan);
    const QString pdf = current.filePath(QStringLiteral("カレンダー.pdf"));
    // A first print with no limit measures the size of the complete PDF. That file is then removed
    // and its message cleared.
    QVERIFY(printer.printPages({page}, QPageLayout::Portrait, QStringLiteral("カレンダー")));
    const qint64 whole = QFileInfo(pdf).size();
    QVERIFY(QFile::remove(pdf));
    dialogs.asked.clear();
    // Two limits: half the size cuts the document in the middle, and the size minus 5 cuts it
    // within its final bytes. Each must end in an error.
    for (const qint64 room : {whole / 2, whole - 5}) {
        bool printed = true;
        {
            // The limit is confined to this block, which ends before the checks and before the
            // next round.
            const testing::FileSizeLimit limit{rlim_t(room)};
            printed =
                printer.printPages({page}, QPageLayout::Portrait, QStringLiteral("カレンダー"));
        }
        QVERIFY2(!printed, qPrintable(QString::number(room)));
        QCOMPARE(dialogs.asked.size(), 1);
        QCOMPARE(dialogs.asked[0].title, QStringLiteral("エラー"));
        QVERIFY2(dialogs.asked[0].text.contains(pdf), qPrintable(dialogs.asked[0].text));
        // The folder must be empty, so no partial PDF is left under the name the message gives.
        QVERIFY(QDir(current.path()).isEmpty());
        dialogs.asked.clear();
    }
}

REGISTER_SUITE(ServicesTest);
#include "test_services.moc"
