/*
 * Tests the platform services: scripted dialogs that answer from a queue and record each question,
 * a seeded random source, face-name substitution in fonts, the stay-on-top switch on a window, and
 * printing to a PDF when no printer is installed. Each slot builds its own objects and shares
 * nothing with the others. The font test calls installFontSubstitutions before vbFont. The print
 * test changes the process's current directory and puts it back before checking anything.
 */
#include "platform/fonts.h"
#include "platform/printer.h"
#include "platform/random.h"
#include "platform/screen.h"
#include "platform/scripted_dialogs.h"
#include "tests/support/suites.h"

#include <QDir>
#include <QFile>
#include <QFontInfo>
#include <QPrinterInfo>
#include <QTemporaryDir>
#include <QTest>
#include <QWidget>

using namespace platform;

class ServicesTest : public QObject {
    Q_OBJECT
private slots:
    void scriptedDialogsRecordAndAnswer();
    void randomIsInUnitRangeAndSeedable();
    void fontFacesMapToIpa_data();
    void fontFacesMapToIpa();
    void onTopKeepsWindowShownInPlace();
    void printsToPdfWithoutPrinter();
};

// Only one answer is queued, so the first call gets No. The second and third calls find the queue
// empty, and the test expects Yes for YesNoCancel and Ok for OkCancel, the first button of each
// set.
void ServicesTest::scriptedDialogsRecordAndAnswer() {
    ScriptedDialogs dialogs;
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
    // Every call is recorded in call order, including those answered without the queue; only the
    // first record is checked field by field.
    QCOMPARE(dialogs.asked.size(), 3);
    QCOMPARE(dialogs.asked[0].text, QStringLiteral("保存しますか？"));
    QCOMPARE(dialogs.asked[0].buttons, Buttons::YesNo);
    QCOMPARE(dialogs.asked[0].title, QStringLiteral("メッセージ"));
    QCOMPARE(dialogs.asked[0].icon, Icon::Question);
}

// Two generators with the same seed must give the same sequence value for value.
void ServicesTest::randomIsInUnitRangeAndSeedable() {
    StdRandom a;
    StdRandom b;
    a.seed(42);
    b.seed(42);
    double sum = 0;
    for (int i = 0; i < 10000; ++i) {
        const double x = a.next();
        QVERIFY(x >= 0.0 && x < 1.0);
        QCOMPARE(b.next(), x);
        sum += x;
    }
    // For 10000 uniform values the mean's standard deviation is about 0.29 / 100 = 0.003, so the
    // 0.02 bound is far from the noise yet still catches a skewed range.
    QVERIFY(std::abs(sum / 10000 - 0.5) < 0.02);
}

void ServicesTest::fontFacesMapToIpa_data() {
    QTest::addColumn<QString>("face");
    QTest::addColumn<QString>("ipa");
    QTest::newRow("mincho") << faces::Mincho << QStringLiteral("IPAMincho");
    QTest::newRow("gothic") << faces::Gothic << QStringLiteral("IPAGothic");
    QTest::newRow("proportional gothic") << faces::PGothic << QStringLiteral("IPAPGothic");
    // The System face is expected to resolve to the same family as Gothic.
    QTest::newRow("system") << faces::System << QStringLiteral("IPAGothic");
}

void ServicesTest::fontFacesMapToIpa() {
    QFETCH(QString, face);
    QFETCH(QString, ipa);
    // Substitutions go in before the font is built, because QFontInfo reports the family the font
    // actually resolves to.
    installFontSubstitutions();
    const QFont font = vbFont(face, 10.2, true);
    QCOMPARE(QFontInfo(font).family(), ipa);
    // The fractional point size must come back exactly as given, together with the bold and italic
    // settings.
    QCOMPARE(font.pointSizeF(), 10.2);
    QVERIFY(font.bold());
    QVERIFY(!font.italic());
}

void ServicesTest::onTopKeepsWindowShownInPlace() {
    QWidget window;
    window.setGeometry(40, 50, 200, 100);
    window.show();
    // The position is read only after the window is exposed, since a window manager may still move
    // it before then.
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    const QPoint place = window.pos();
    QtScreen screen;
    // In Qt, changing window flags hides a top-level widget, so these checks require setOnTop to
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
    // A widget that was never shown must not be shown by switching the flag.
    screen.setOnTop(hidden, true);
    QVERIFY(!hidden.isVisible());
}

void ServicesTest::printsToPdfWithoutPrinter() {
    // With a printer installed the PDF path is not taken, so the test skips instead of printing
    // for real.
    if (!QPrinterInfo::availablePrinters().isEmpty())
        QSKIP("a printer is installed; the PDF fallback is not used");
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString old = QDir::currentPath();
    QVERIFY(QDir::setCurrent(dir.path()));
    ScriptedDialogs dialogs;
    QtPrinter printer(dialogs);
    QImage page(300, 420, QImage::Format_RGB32);
    page.fill(Qt::white);
    // A file with the plain name already exists, so the printer has to choose the next free name,
    // which the test expects to be the one ending in " (2)".
    QFile taken(QStringLiteral("年間カレンダー.pdf"));
    QVERIFY(taken.open(QIODevice::WriteOnly));
    taken.close();
    const bool printed =
        printer.printPages({page, page}, QPageLayout::Landscape, QStringLiteral("年間カレンダー"));
    // The directory is restored before the first check after printing, because a failing QVERIFY
    // returns at once and would leave the process inside the temporary directory.
    QDir::setCurrent(old);
    QVERIFY(printed);
    const QString pdf = dir.filePath(QStringLiteral("年間カレンダー (2).pdf"));
    QFile file(pdf);
    QVERIFY(file.open(QIODevice::ReadOnly));
    QVERIFY(file.read(5) == "%PDF-");
    QCOMPARE(dialogs.asked.size(), 1);
    QCOMPARE(dialogs.asked[0].title, QStringLiteral("印刷"));
    QCOMPARE(dialogs.asked[0].icon, Icon::Information);
    // The only message shown must name the full path of the PDF that was written.
    QVERIFY2(dialogs.asked[0].text.contains(pdf), qPrintable(dialogs.asked[0].text));
}

REGISTER_SUITE(ServicesTest);
#include "tst_services.moc"
