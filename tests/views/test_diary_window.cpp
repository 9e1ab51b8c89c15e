/*
 * Tests the diary window Form3 through a testing::Harness, which supplies the shared state, the
 * window registry, the recorded dialogs and a folder for month files. The Diary fixture sets the
 * state to a shown month, registers a factory for Form3 and opens a day the way the main window
 * does: it sets SelectedCell and DiaryWindowState, then asks the registry to show the window. The
 * tests cover the layout, loading a day's text, saving to the month file as CP932 lines with CR LF
 * under @DD markers, cancelling, failed saves, keeping a copy of a damaged file, the unload
 * bookkeeping and cells outside the month.
 */
#include "platform/widgets/fonts.h"
#include "tests/support/suites.h"
#include "views/widgets/diary_window.h"

#include "core/calendar.h"
#include "core/diary_file.h"
#include "month_world.h"

#include <QApplication>
#include <QDir>
#include <QSignalSpy>
#include <QTest>

using platform::Buttons;
using platform::Icon;
using views::Form3;

namespace {

// The month file that existing writes and LoadMonthDiary reads for the default December 2026
// fixture; tests look for it under the harness's folder.
const QString MonthFile = QStringLiteral("202612.CAL");

// The diary of a shown month with its window, opened the way the main window does it.
struct Diary {
    testing::Harness h;

    // showMonth runs before the factory is defined, so every Form3 built later sees the month's
    // first weekday and length already set.
    explicit Diary(int year = 2026, int month = 12) {
        testing::showMonth(h.state, year, month);
        // The factory only runs when show or load needs a window, so a new Form3 is built after
        // each unload.
        h.windows->define<Form3>([this] { return new Form3(h.state, h.services, *h.windows); });
    }
    // The day goes in through SelectedCell: cellOfDay turns it into a grid cell using
    // FirstWeekday, and Form3 reads that cell back when it opens.
    Form3* open(int day) {
        h.state.SelectedCell = qint16(core::cellOfDay(day, h.state.FirstWeekday));
        // Set to 1 before the window is shown; the tests later expect the window itself to reset
        // it to -1 when it goes.
        h.state.DiaryWindowState = 1;
        return h.windows->show<Form3>();
    }
    // A month file written before, read in as the main window does when "日記" is checked.
    void existing(const QStringList& lines) {
        // The file is written first and then read into DiaryTexts and DiaryMarks, so state and
        // disk agree before the window opens.
        QVERIFY(testing::putFile(h.path(MonthFile), testing::monthFileBytes(lines)));
        core::LoadMonthDiary(h.state);
    }
    void click(platform::SSCommand* button) { QTest::mouseClick(button, Qt::LeftButton); }
};

} // namespace

class TestForm3 : public QObject {
    Q_OBJECT
private slots:
    // The faces the windows ask for, mapped as the program maps them at start-up.
    void initTestCase() { platform::installFontSubstitutions(); }
    void layout() {
        Diary d;
        Form3* w = d.open(11);
        QCOMPARE(w->caption(), QStringLiteral("日記"));
        // The width is compared in twips as the window reports it, not in pixels.
        QCOMPARE(w->clientWidthTwips(), 5550); // 5556 twips is 370.4 pixels
        QVERIFY(!(w->windowFlags() & Qt::WindowMaximizeButtonHint));
        QVERIFY(!(w->windowFlags() & Qt::WindowMinimizeButtonHint));
        QCOMPARE(w->SSPanel1->parentWidget(), w->SSFrame1);
        QCOMPARE(w->SSCommand1->caption(), QStringLiteral("登録"));
        QCOMPARE(w->SSCommand2->caption(), QStringLiteral("中止"));
        QVERIFY(w->Text2->isReadOnly());
        QVERIFY(!w->Text1->isReadOnly());
        QCOMPARE(w->Text2->palette().color(QPalette::Base), QColor(0xFF, 0xFF, 0xC0));
        QCOMPARE(w->Text1->palette().color(QPalette::Base), QColor(0xC0, 0xFF, 0xFF));
        // The editors keep their object names and widget types, so findChild finds them by name.
        QCOMPARE(w->findChild<QPlainTextEdit*>(QStringLiteral("Text1")), w->Text1);
        QCOMPARE(w->findChild<QLineEdit*>(QStringLiteral("Text2")), w->Text2);
    }

    void opensDay_data() {
        QTest::addColumn<int>("year");
        QTest::addColumn<int>("month");
        QTest::addColumn<int>("day");
        QTest::addColumn<QString>("title");
        QTest::addColumn<QString>("holiday");
        QTest::newRow("New Year 2027")
            << 2027 << 1 << 1 << QStringLiteral("2027年1月1日(金)") << QStringLiteral("元旦");
        QTest::newRow("a Saturday")
            << 2026 << 12 << 12 << QStringLiteral("2026年12月12日(土)") << QString();
        QTest::newRow("second Monday") << 2026 << 10 << 12 << QStringLiteral("2026年10月12日(月)")
                                       << QStringLiteral("体育の日");
    }
    void opensDay() {
        QFETCH(int, year);
        QFETCH(int, month);
        QFETCH(int, day);
        Diary d(year, month);
        // The stored text uses CR LF; the box must show it as two blocks joined by a plain line
        // feed.
        d.h.state.DiaryTexts[size_t(day)] = QStringLiteral("一行目\r\n二行目");
        Form3* w = d.open(day);
        QTEST(w->SSPanel1->caption(), "title");
        QTEST(w->Text2->text(), "holiday");
        QCOMPARE(w->Text1->toPlainText(), QStringLiteral("一行目\n二行目"));
        QCOMPARE(w->Text1->document()->blockCount(), 2);
    }

    // A long holiday name shows from its start, whole in the tooltip; the keyboard goes to
    // the text box, so what is typed at once lands in the diary.
    void longHolidayNameAndFocus_data() {
        QTest::addColumn<int>("year");
        QTest::addColumn<int>("month");
        QTest::addColumn<int>("day");
        QTest::addColumn<QString>("holiday");
        QTest::newRow("the enthronement") << 2019 << 5 << 1 << QStringLiteral("天皇の即位の日");
        QTest::newRow("a royal wedding")
            << 1959 << 4 << 10 << QStringLiteral("皇太子明仁親王の結婚の儀");
    }
    void longHolidayNameAndFocus() {
        QFETCH(int, year);
        QFETCH(int, month);
        QFETCH(int, day);
        QFETCH(QString, holiday);
        Diary d(year, month);
        // Current law is set because these long names come from it, not from the fixed table.
        d.h.state.Choices.setHolidays(core::HolidayRules::CurrentLaw);
        Form3* w = d.open(day);
        // Focus is only given inside an active window, so the test waits for activation before
        // checking it.
        QVERIFY(QTest::qWaitForWindowActive(w));
        QCOMPARE(w->Text2->text(), holiday);
        QCOMPARE(w->Text2->toolTip(), holiday);
        // Cursor position 0 keeps the start of a name wider than the box in view.
        QCOMPARE(w->Text2->cursorPosition(), 0);
        QCOMPARE(QApplication::focusWidget(), w->Text1);
        QTest::keyClicks(QApplication::focusWidget(), QStringLiteral("abc"));
        QCOMPARE(w->Text1->toPlainText(), QStringLiteral("abc"));
    }

    // Another day clicked while the window is open: its text replaces the unsaved edit.
    void openAnotherDayDropsTheEdit() {
        Diary d;
        d.existing({QStringLiteral("@12"), QStringLiteral("十二日")});
        Form3* w = d.open(11);
        w->Text1->setPlainText(QStringLiteral("書きかけ"));
        // Moving SelectedCell and calling OpenDiary reloads the box without saving, so day 11
        // keeps no trace of the draft.
        d.h.state.SelectedCell = qint16(core::cellOfDay(12, d.h.state.FirstWeekday));
        w->OpenDiary();
        QCOMPARE(w->Text1->toPlainText(), QStringLiteral("十二日"));
        QCOMPARE(d.h.state.DiaryTexts[11], QString());
    }

    void save_data() {
        QTest::addColumn<QStringList>("before");
        QTest::addColumn<int>("day");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QByteArray>("file");
        QTest::addColumn<QString>("stored");
        QTest::addColumn<int>("mark");
        QTest::newRow("first entry of the month")
            << QStringList() << 5 << QStringLiteral("予定")
            << QByteArray("@05\r\n\x97\x5c\x92\xe8\r\n") << QStringLiteral("予定") << 1;
        QTest::newRow("two lines beside another day")
            << QStringList{QStringLiteral("@05"), QStringLiteral("五日")} << 11
            << QStringLiteral("一行目\n二行目")
            << testing::monthFileBytes({QStringLiteral("@05"), QStringLiteral("五日"),
                                        QStringLiteral("@11"), QStringLiteral("一行目"),
                                        QStringLiteral("二行目")})
            << QStringLiteral("一行目\r\n二行目") << 1;
        // Commas and quotes are written as they are, while a line starting with @ is doubled to @@
        // so it cannot be read back as a day marker; the stored text keeps the single @.
        QTest::newRow("comma, quote and a leading @")
            << QStringList() << 31 << QStringLiteral("a,\"b\"\n@c")
            << QByteArray("@31\r\na,\"b\"\r\n@@c\r\n") << QStringLiteral("a,\"b\"\r\n@c") << 1;
        // Emptying a day removes its marker and lines from the file and clears its mark to 0.
        QTest::newRow("emptied day")
            << QStringList{QStringLiteral("@05"), QStringLiteral("五日"), QStringLiteral("@11"),
                           QStringLiteral("十一日")}
            << 11 << QString()
            << testing::monthFileBytes({QStringLiteral("@05"), QStringLiteral("五日")}) << QString()
            << 0;
        // Removing the only entry still leaves the file in place, empty; the exists check below
        // relies on that.
        QTest::newRow("last entry emptied leaves an empty file")
            << QStringList{QStringLiteral("@11"), QStringLiteral("十一日")} << 11 << QString()
            << QByteArray("") << QString() << 0;
    }
    void save() {
        QFETCH(QStringList, before);
        QFETCH(int, day);
        QFETCH(QString, typed);
        Diary d;
        // The first row has no earlier file, so nothing is written or loaded before the window
        // opens.
        if (!before.isEmpty())
            d.existing(before);
        Form3* w = d.open(day);
        // The spy is attached before the click so the single DiarySaved emission is caught.
        QSignalSpy saved(w, &Form3::DiarySaved);
        w->Text1->setPlainText(typed);
        d.click(w->SSCommand1);

        QVERIFY(QFile::exists(d.h.path(MonthFile)));
        QTEST(testing::fileBytes(d.h.path(MonthFile)), "file");
        QTEST(d.h.state.DiaryTexts[size_t(day)], "stored");
        QTEST(int(d.h.state.DiaryMarks[size_t(day)]), "mark");
        QCOMPARE(saved.count(), 1);
        // After a good save the window unloads, marks itself closed, counts one closed file and
        // raises no dialog.
        QVERIFY(!d.h.windows->isLoaded<Form3>());
        QCOMPARE(d.h.state.DiaryWindowState, qint16(-1));
        QCOMPARE(d.h.state.FilesClosedCount, 1);
        QVERIFY(d.h.dialogs.asked.isEmpty());
    }

    // Keys typed into the box, Return included, are saved with CR LF.
    void typedLinesAreSavedWithCrLf() {
        Diary d;
        Form3* w = d.open(11);
        // Return puts a line feed in the box; both DiaryTexts and the file must get CR LF in its
        // place.
        QTest::keyClicks(w->Text1, QStringLiteral("ab"));
        QTest::keyClick(w->Text1, Qt::Key_Return);
        QTest::keyClicks(w->Text1, QStringLiteral("cd"));
        d.click(w->SSCommand1);
        QCOMPARE(d.h.state.DiaryTexts[11], QStringLiteral("ab\r\ncd"));
        QCOMPARE(testing::fileBytes(d.h.path(MonthFile)), QByteArray("@11\r\nab\r\ncd\r\n"));
    }

    // The save goes to the day shown, even if SelectedCell has moved on without a reopen.
    void saveGoesToTheDayShown() {
        Diary d;
        Form3* w = d.open(11);
        w->Text1->setPlainText(QStringLiteral("十一日"));
        // SelectedCell moves to day 20 without a reopen; the save must still write to day 11, the
        // day the box was opened for.
        d.h.state.SelectedCell = qint16(core::cellOfDay(20, d.h.state.FirstWeekday));
        d.click(w->SSCommand1);
        QCOMPARE(d.h.state.DiaryTexts[11], QStringLiteral("十一日"));
        QCOMPARE(d.h.state.DiaryTexts[20], QString());
    }

    void cancelKeepsTextAndFile() {
        Diary d;
        d.existing({QStringLiteral("@11"), QStringLiteral("元の文")});
        const QByteArray before = testing::fileBytes(d.h.path(MonthFile));
        Form3* w = d.open(11);
        QSignalSpy saved(w, &Form3::DiarySaved);
        QTest::keyClicks(w->Text1, QStringLiteral("xyz"));
        // 中止 drops the typed text: state, mark and file bytes stay as they were loaded, and no
        // save is signalled.
        d.click(w->SSCommand2);
        QCOMPARE(d.h.state.DiaryTexts[11], QStringLiteral("元の文"));
        QCOMPARE(d.h.state.DiaryMarks[11], qint16(1));
        QCOMPARE(testing::fileBytes(d.h.path(MonthFile)), before);
        QCOMPARE(saved.count(), 0);
        QVERIFY(!d.h.windows->isLoaded<Form3>());
        QCOMPARE(d.h.state.DiaryWindowState, qint16(-1));
    }

    void failedSaveKeepsEverything_data() {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<bool>("fileIsFolder");
        QTest::addColumn<QString>("named");
        // An emoji cannot be written in CP932, so the save must fail and the message must name the
        // character.
        QTest::newRow("emoji") << QStringLiteral("晴れ😀") << false << QStringLiteral("😀");
        // A folder under the month file's name makes the write fail; the message must name the
        // file.
        QTest::newRow("target is a folder") << QStringLiteral("晴れ") << true << MonthFile;
    }
    void failedSaveKeepsEverything() {
        QFETCH(QString, typed);
        QFETCH(bool, fileIsFolder);
        Diary d;
        if (fileIsFolder)
            QVERIFY(QDir(d.h.current.path()).mkdir(MonthFile));
        else
            d.existing({QStringLiteral("@11"), QStringLiteral("元の文")});
        const QByteArray before = testing::fileBytes(d.h.path(MonthFile));
        // Copies of both arrays are taken before opening so the comparison below covers every day,
        // not just day 11.
        const auto textsBefore = d.h.state.DiaryTexts;
        const auto marksBefore = d.h.state.DiaryMarks;
        Form3* w = d.open(11);
        QSignalSpy saved(w, &Form3::DiarySaved);
        w->Text1->setPlainText(typed);
        d.click(w->SSCommand1);

        // Exactly one error box with an OK button and an exclamation icon is expected.
        QCOMPARE(d.h.dialogs.asked.size(), 1);
        const auto& asked = d.h.dialogs.asked.first();
        QCOMPARE(asked.title, QStringLiteral("エラー"));
        QCOMPARE(asked.buttons, Buttons::Ok);
        QCOMPARE(asked.icon, Icon::Exclamation);
        QFETCH(QString, named);
        QVERIFY2(asked.text.contains(named), qPrintable(asked.text));
        // On failure the same window stays open with the typed text, DiaryWindowState stays 1, and
        // neither state nor file changes.
        QCOMPARE(d.h.windows->find<Form3>(), w);
        QVERIFY(w->isVisible());
        QCOMPARE(w->Text1->toPlainText(), typed);
        QCOMPARE(d.h.state.DiaryWindowState, qint16(1));
        QCOMPARE(saved.count(), 0);
        QVERIFY(d.h.state.DiaryTexts == textsBefore);
        QVERIFY(d.h.state.DiaryMarks == marksBefore);
        QCOMPARE(testing::fileBytes(d.h.path(MonthFile)), before);
        QCOMPARE(QFileInfo(d.h.path(MonthFile)).isDir(), fileIsFolder);
    }

    // A month file the reader could not place whole is kept before "登録" replaces it, and the
    // user is told where.
    void damagedFileIsKeptBeforeTheSave() {
        Diary d;
        // The @99 marker names no day, so the reader cannot place the lines after it.
        const QByteArray damaged("@01\r\na\r\n@99\r\nnine\r\n");
        QVERIFY(testing::putFile(d.h.path(MonthFile), damaged));
        core::LoadMonthDiary(d.h.state);
        Form3* w = d.open(11);
        w->Text1->setPlainText(QStringLiteral("十一日"));
        d.click(w->SSCommand1);

        // The copy sits beside the month file under the .bak name shown and must hold the damaged
        // bytes unchanged.
        const QString copy = d.h.path(MonthFile + QStringLiteral(".20261211-100000.bak"));
        QCOMPARE(testing::fileBytes(copy), damaged);
        QCOMPARE(d.h.dialogs.asked.size(), 1);
        const auto& told = d.h.dialogs.asked.first();
        // This is a plain message, not an error, and it must name both the month file and the
        // copy.
        QCOMPARE(told.title, QStringLiteral("メッセージ"));
        QVERIFY2(told.text.contains(d.h.path(MonthFile)) && told.text.contains(copy),
                 qPrintable(told.text));
        // The lines from the mistyped marker on stay in the file as they were.
        QCOMPARE(testing::fileBytes(d.h.path(MonthFile)),
                 testing::monthFileBytes({QStringLiteral("@01"), QStringLiteral("a"),
                                          QStringLiteral("@11"), QStringLiteral("十一日"),
                                          QStringLiteral("@99"), QStringLiteral("nine")}));
        // The window still unloads after the save, since the copy and message do not stop it.
        QVERIFY(!d.h.windows->isLoaded<Form3>());
    }

    // However the window goes, DiaryWindowState becomes -1 then and only then: a new diary
    // window opened before the old one is deleted keeps its state.
    void unloadingSetsStateOnce_data() {
        QTest::addColumn<int>("how");
        QTest::newRow("close box") << 0;
        QTest::newRow("unloaded by the main window") << 1;
        QTest::newRow("中止") << 2;
    }
    void unloadingSetsStateOnce() {
        QFETCH(int, how);
        Diary d;
        Form3* w = d.open(11);
        // Three ways out, the close box, an unload by the registry and 中止, must each end in the
        // same state.
        if (how == 0)
            w->close();
        else if (how == 1)
            d.h.windows->unload<Form3>();
        else
            d.click(w->SSCommand2);
        QCOMPARE(d.h.state.DiaryWindowState, qint16(-1));
        QVERIFY(!d.h.windows->isLoaded<Form3>());
        // The new window opens while the old one still waits for deferred deletion.
        Form3* again = d.open(12);
        QVERIFY(again != w);
        // Deleting the old window now must not reset the state to -1 again, so the new window's 1
        // survives.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QCOMPARE(d.h.state.DiaryWindowState, qint16(1));
        QCOMPARE(again->SSPanel1->caption(), QStringLiteral("2026年12月12日(土)"));
    }

    // A frozen side grid can hand over a cell outside the month: shown, never saved.
    void dayOutsideTheMonthIsNotSaved_data() {
        QTest::addColumn<int>("cell");
        QTest::addColumn<QString>("title");
        // December 2026 starts on a Tuesday, so day 1 is in cell 3 and a cell's day is cell minus
        // 2: cell 1 gives -1 and cell 42 gives 40, shown as they are.
        QTest::newRow("before day 1") << 1 << QStringLiteral("2026年12月-1日(日)");
        QTest::newRow("after the last day") << 42 << QStringLiteral("2026年12月40日(土)");
    }
    void dayOutsideTheMonthIsNotSaved() {
        QFETCH(int, cell);
        Diary d;
        d.h.state.SelectedCell = qint16(cell);
        Form3* w = d.h.windows->show<Form3>();
        QTEST(w->SSPanel1->caption(), "title");
        QCOMPARE(w->Text1->toPlainText(), QString());
        // The save button is disabled for such a day, so the click writes no file and the window
        // stays loaded.
        QVERIFY(!w->SSCommand1->isEnabled());
        w->Text1->setPlainText(QStringLiteral("x"));
        d.click(w->SSCommand1);
        QVERIFY(!QFile::exists(d.h.path(MonthFile)));
        QVERIFY(d.h.windows->isLoaded<Form3>());
        // Back to a day of the month, the window saves again.
        d.h.state.SelectedCell = qint16(core::cellOfDay(11, d.h.state.FirstWeekday));
        w->OpenDiary();
        QVERIFY(w->SSCommand1->isEnabled());
    }
};

REGISTER_SUITE(TestForm3);

#include "test_diary_window.moc"
