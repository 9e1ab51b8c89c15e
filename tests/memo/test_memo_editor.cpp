/*
 * Drives the memo editor through MemoWorld for both programs. A test writes a memo file, opens the
 * memo window and then the editor, and acts on the editor with the mouse and keys. It then checks
 * the shared MemoState, the combo, the file on disk, and the harness's fake screen and dialogs.
 * Many data tables run once per program through addProgramRows, since the two programs differ in
 * control names, ticks a second and the order of on-top calls. Most tests open the memo window
 * before the editor because placing, saving and the timer read that window.
 */
#include "memo_window_world.h"
#include "platform/core/textfile.h"
#include "tests/support/suites.h"

#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QListView>
#include <QSignalSpy>
#include <QTest>
#include <QTimer>

using namespace memo;
using namespace memo_test;

namespace {

using OnTopCalls = QList<QPair<QString, bool>>;

// A is dated and marked important, B is dated and C is undated, so a freshly loaded editor shows
// A's numbers with the important box checked.
MemoList abc() {
    MemoEntry a = dated(QStringLiteral("A"), 2026, 12, 24, 9);
    a.Important = 1;
    return listOf({a, dated(QStringLiteral("B"), 2027, 1, 2, 0), undated(QStringLiteral("C"))});
}

// Year, month, day and hour boxes, in that order.
QStringList numbers(const MemoEditor& editor) {
    return {editor.Text1->text(), editor.Text2->text(), editor.Text3->text(), editor.Text4->text()};
}

QStringList strings(std::initializer_list<const char*> texts) {
    QStringList list;
    for (const char* text : texts)
        list << QString::fromUtf8(text);
    return list;
}

// A click on the box itself; the space right of a short caption does not take clicks.
void clickBox(platform::SSCheck* box) {
    // The click lands 6 pixels from the left edge at half the height.
    QTest::mouseClick(box, Qt::LeftButton, {}, QPoint(6, box->height() / 2));
}

// Gives an empty array when the file cannot be opened, so a missing file compares equal to an
// empty one.
QByteArray fileBytes(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// Adds one row for each program; the given name keeps the row names unique within a table.
void addProgramRows(const char* name) {
    QTest::newRow(qPrintable(QStringLiteral("calendar, %1").arg(QLatin1String(name))))
        << QStringLiteral("Veldor");
    QTest::newRow(qPrintable(QStringLiteral("memo program, %1").arg(QLatin1String(name))))
        << QStringLiteral("Tabslip");
}

} // namespace

class TestMemoEditor : public QObject {
    Q_OBJECT

private slots:
    // The cycling box's handler runs at load only where the box is unchecked at design, and
    // then rounds the period to whole seconds.
    void loadShowsMemoOneAndOptions_data() {
        QTest::addColumn<QString>("program");
        QTest::addColumn<int>("ticks");
        QTest::addColumn<QString>("seconds");
        QTest::addColumn<int>("ticksAfterLoad");
        QTest::addColumn<OnTopCalls>("onTopCalls");
        // 50 ticks at 20 a second is 2.5 s; rounded to 2 s that becomes 40 ticks. The memo program
        // keeps its 25 ticks.
        QTest::newRow("calendar") << "Veldor" << 50 << " 2.5" << 40
                                  << OnTopCalls{{QStringLiteral("Form5"), true},
                                                {QStringLiteral("Form5"), false},
                                                {QStringLiteral("Form4"), true}};
        QTest::newRow("memo program")
            << "Tabslip" << 25 << " 2.777778" << 25 << OnTopCalls{{QStringLiteral("Form2"), true}};
    }
    void loadShowsMemoOneAndOptions() {
        QFETCH(QString, program);
        QFETCH(int, ticks);
        QFETCH(QString, seconds);
        QFETCH(int, ticksAfterLoad);
        QFETCH(OnTopCalls, onTopCalls);
        MemoWorld world(programNamed(program));
        MemoOptions options = world.options();
        options.CycleTicks = qint16(ticks);
        options.DeadlineOn = 1;
        options.WanderOn = 1;
        world.writeFile(abc(), options);
        world.openPopup();
        // Clearing here leaves only the on-top calls made by opening the editor.
        world.screen.onTopCalls.clear();
        MemoEditor* editor = world.openEditor();
        QCOMPARE(editor->caption(), world.program.editorCaption.toString());
        QCOMPARE(numbers(*editor), (QStringList{QStringLiteral(" 2026"), QStringLiteral(" 12"),
                                                QStringLiteral(" 24"), QStringLiteral(" 9")}));
        QVERIFY(editor->importantBox->value());
        QCOMPARE(editor->Text5->text(), seconds);
        // A long period shows from its start, so " 2.777778" does not read as 777778.
        QCOMPARE(editor->Text5->cursorPosition(), 0);
        QCOMPARE(world.memos.Options.CycleTicks, qint16(ticksAfterLoad));
        QVERIFY(editor->cycleOnBox->value());
        QVERIFY(editor->deadlineBox->value());
        QVERIFY(!editor->startAsIconBox->value());
        QVERIFY(editor->stayOnTopBox->value());
        QVERIFY(editor->wanderBox->value());
        // The calendar puts Form5 on top, takes it off again and then puts Form4 on top; the memo
        // program only puts Form2 on top.
        QCOMPARE(world.screen.onTopCalls, onTopCalls);
        QCOMPARE(editor->Combo1->items(), memoTexts(world.memos.List));
    }

    // Without a window manager the editor would open at the corner, over the memo window.
    void editorOpensBesideTheMemoWindow_data() {
        QTest::addColumn<QString>("program");
        addProgramRows("default place");
    }
    void editorOpensBesideTheMemoWindow() {
        QFETCH(QString, program);
        MemoWorld world(programNamed(program));
        MemoWindow* popup = world.openPopup();
        MemoEditor* editor = world.openEditor();
        // The editor frame must miss the memo window and lie wholly on the fake screen.
        QVERIFY(!editor->frameGeometry().intersects(popup->frameGeometry()));
        QVERIFY(
            QRect(QPoint(0, 0), world.screen.resolutionPixels()).contains(editor->frameGeometry()));
    }

    void controlsCarryEachProgramsNames_data() {
        QTest::addColumn<QString>("program");
        QTest::addColumn<QStringList>("namesAndCaptions");
        QTest::newRow("calendar")
            << "Veldor" << strings({"Check1",   "重要", "Check2",   "期限",   "Check3",   "ｱｲｺﾝ",
                                    "Check4",   "前面", "Check5",   "移動",   "Command1", "挿入",
                                    "Command2", "追加", "Command3", "変更",   "Command4", "削除",
                                    "Command5", "登録", "Command6", "ソート", "Command7", "中止"});
        QTest::newRow("memo program")
            << "Tabslip" << strings({"Check3",   "重要", "Check2",   "期限", "Check4",   "ｱｲｺﾝ",
                                     "Check5",   "前面", "Check6",   "移動", "Command1", "挿入",
                                     "Command2", "追加", "Command5", "変更", "Command3", "削除",
                                     "Command6", "登録", "Command7", "ｿｰﾄ",  "Command4", "中止"});
    }
    void controlsCarryEachProgramsNames() {
        QFETCH(QString, program);
        QFETCH(QStringList, namesAndCaptions);
        MemoWorld world(programNamed(program));
        // The editor is loaded but not shown, so the names and captions come from building it
        // alone. The list holds name and caption in turn, hence the step of 2.
        MemoEditor* editor = world.h.windows->load<MemoEditor>();
        for (int i = 0; i < namesAndCaptions.size(); i += 2) {
            auto* control = editor->findChild<QAbstractButton*>(namesAndCaptions[i]);
            QVERIFY2(control, qPrintable(namesAndCaptions[i]));
            QCOMPARE(control->text(), namesAndCaptions[i + 1]);
        }
        QCOMPARE(editor->importantBox->foreColor(), platform::colors::Red);
        QCOMPARE(editor->cycleOnBox->parentWidget(), editor->Frame1);
        QCOMPARE(editor->Text5->parentWidget(), editor->Frame1);
        const platform::VbColor optionColour =
            program == QStringLiteral("Tabslip") ? platform::colors::Blue : platform::colors::Black;
        QCOMPARE(editor->deadlineBox->foreColor(), optionColour);
        // The number boxes have a light yellow base and right-aligned text.
        QCOMPARE(editor->Text2->palette().color(QPalette::Base), QColor(0xFF, 0xFF, 0xE0));
        QCOMPARE(editor->Text2->alignment() & Qt::AlignRight, Qt::AlignRight);
    }

    // A, B, C with B chosen; the new memo is typed with a year and the important mark.
    void editsMirrorIntoTheList_data() {
        QTest::addColumn<QString>("program");
        QTest::addColumn<QString>("button");
        QTest::addColumn<QStringList>("texts");
        QTest::addColumn<int>("newSlot");
        // Each row takes its button name from that program's editorNames, because the two programs
        // give the same action different buttons. newSlot is the 1-based slot the new memo lands
        // in; 0, used for delete, skips the field check.
        for (const char* program : {"Veldor", "Tabslip"}) {
            const MemoEditorNames& names = programNamed(QLatin1String(program)).editorNames;
            auto row = [&](const char* name, const char* button, const QStringList& texts,
                           int slot) {
                QTest::newRow(qPrintable(
                    QStringLiteral("%1 %2").arg(QLatin1String(program), QLatin1String(name))))
                    << QString::fromLatin1(program) << QString::fromLatin1(button) << texts << slot;
            };
            row("insert", names.insert, strings({"A", "new", "B", "C"}), 2);
            row("add", names.add, strings({"A", "B", "new", "C"}), 3);
            row("change", names.change, strings({"A", "new", "C"}), 2);
            row("delete", names.remove, strings({"A", "C"}), 0);
        }
    }
    void editsMirrorIntoTheList() {
        QFETCH(QString, program);
        QFETCH(QString, button);
        QFETCH(QStringList, texts);
        QFETCH(int, newSlot);
        MemoWorld world(programNamed(program));
        world.writeFile(abc(), world.options());
        world.openPopup();
        MemoEditor* editor = world.openEditor();
        // Combo row 1 is slot 2, B, so choosing it sets MemoSelected and fills the boxes with B's
        // date.
        editor->Combo1->setCurrentIndex(1);
        QCOMPARE(world.memos.MemoSelected, qint16(2));
        QCOMPARE(numbers(*editor), (QStringList{QStringLiteral(" 2027"), QStringLiteral(" 1"),
                                                QStringLiteral(" 2"), QStringLiteral(" 0")}));
        // The combo is cleared first so its text becomes exactly "new".
        editor->Combo1->setText(QString());
        QTest::keyClicks(editor->Combo1->lineEdit(), QStringLiteral("new"));
        editor->Text1->setText(QStringLiteral(" 2030"));
        editor->importantBox->setValue(true);

        QTest::mouseClick(editor->findChild<QAbstractButton*>(button), Qt::LeftButton);
        QCOMPARE(memoTexts(world.memos.List), texts);
        QCOMPARE(editor->Combo1->items(), texts);
        // The typed text stays in the combo after every edit, delete included.
        QCOMPARE(editor->Combo1->text(), QStringLiteral("new"));
        if (newSlot > 0) {
            const MemoEntry& added = world.memos.List.Slot[size_t(newSlot)];
            QCOMPARE(added.Year, qint16(2030));
            QCOMPARE(added.Important, qint16(1));
        }
    }

    // A click on the open list chooses, also the entry chosen already, which brings its text
    // back after an edit.
    void clickOnTheOpenListChooses() {
        MemoWorld world(TabslipMemo);
        world.writeFile(abc(), world.options());
        world.openPopup();
        MemoEditor* editor = world.openEditor();
        // Row B is clicked twice. The second click on the row already chosen still emits Click and
        // brings back "B" over the edited text, so the spy counts 2.
        auto* list = editor->Combo1->findChild<QListView*>();
        QSignalSpy clicks(editor->Combo1, &MemoCombo::Click);
        const QPoint rowB = list->visualRect(list->model()->index(1, 0)).center();
        QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, rowB);
        QCOMPARE(world.memos.MemoSelected, qint16(2));
        QCOMPARE(editor->Combo1->text(), QStringLiteral("B"));
        editor->Combo1->setText(QStringLiteral("edited"));
        QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, rowB);
        QCOMPARE(editor->Combo1->text(), QStringLiteral("B"));
        QCOMPARE(clicks.size(), 2);
    }

    // Arrow keys choose from the drop-down list; Enter on a typed text chooses nothing.
    void dropDownChoosesByKeysOnly() {
        MemoWorld world(VeldorMemo);
        world.writeFile(abc(), world.options());
        world.openPopup();
        MemoEditor* editor = world.openEditor();
        // Down on the inner combo box moves to B. Return on the line edit leaves the choice and
        // the items alone, even though "C" names a memo.
        auto* box = editor->Combo1->findChild<QComboBox*>();
        QTest::keyClick(box, Qt::Key_Down);
        QCOMPARE(world.memos.MemoSelected, qint16(2));
        QCOMPARE(editor->Combo1->text(), QStringLiteral("B"));
        editor->Combo1->setText(QStringLiteral("C"));
        QTest::keyClick(editor->Combo1->lineEdit(), Qt::Key_Return);
        QCOMPARE(world.memos.MemoSelected, qint16(2));
        QCOMPARE(editor->Combo1->items(), memoTexts(world.memos.List));
    }

    // An empty list takes only "追加"; the others change nothing.
    void emptyListTakesOnlyAdd() {
        MemoWorld world(TabslipMemo);
        world.openPopup();
        MemoEditor* editor = world.openEditor();
        editor->Combo1->setText(QStringLiteral("first"));
        // Each of the three buttons is clicked on the empty list, and the combo stays empty.
        for (platform::SSCommand* refused :
             {editor->insertButton, editor->changeButton, editor->removeButton})
            QTest::mouseClick(refused, Qt::LeftButton);
        QCOMPARE(editor->Combo1->count(), 0);
        QTest::mouseClick(editor->addButton, Qt::LeftButton);
        QCOMPARE(editor->Combo1->items(), QStringList{QStringLiteral("first")});
        QCOMPARE(world.memos.List.MemoCount, qint16(1));
    }

    // A number that 16 bits cannot hold refuses the edit with a message naming its box;
    // 32767 and -32768 still fit.
    void numberOutside16BitsIsRefused_data() {
        QTest::addColumn<QString>("button");
        QTest::addColumn<QString>("box");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("named");
        // named is the start of the expected message, the box's unit character followed by "の"; an
        // empty named means the number is accepted.
        QTest::newRow("変更, year 70000") << "change"
                                          << "Text1"
                                          << " 70000"
                                          << "年";
        QTest::newRow("挿入, month 32768") << "insert"
                                           << "Text2"
                                           << "32768"
                                           << "月";
        QTest::newRow("追加, day -32769") << "add"
                                          << "Text3"
                                          << "-32769"
                                          << "日";
        // Four hundred nines overflow any integer type, not only 16 bits.
        QTest::newRow("変更, hour of 400 digits")
            << "change"
            << "Text4" << QString(400, QLatin1Char('9')) << "時";
        QTest::newRow("追加, year 32767 fits") << "add"
                                               << "Text1"
                                               << "32767"
                                               << "";
        QTest::newRow("変更, hour -32768 fits") << "change"
                                                << "Text4"
                                                << "-32768"
                                                << "";
    }
    void numberOutside16BitsIsRefused() {
        QFETCH(QString, button);
        QFETCH(QString, box);
        QFETCH(QString, text);
        QFETCH(QString, named);
        MemoWorld world(VeldorMemo);
        world.writeFile(abc(), world.options());
        world.openPopup();
        MemoEditor* editor = world.openEditor();
        const MemoList before = world.memos.List;
        editor->Combo1->setText(QStringLiteral("new"));
        editor->findChild<QLineEdit*>(box)->setText(text);
        // Any button name other than insert or add means the change button.
        platform::SSCommand* clicked = button == QStringLiteral("insert") ? editor->insertButton
                                       : button == QStringLiteral("add")  ? editor->addButton
                                                                          : editor->changeButton;
        QTest::mouseClick(clicked, Qt::LeftButton);
        // An accepted number asks nothing and leaves "new" in the list.
        if (named.isEmpty()) {
            QVERIFY(world.h.dialogs.asked.isEmpty());
            QVERIFY(memoTexts(world.memos.List).contains(QStringLiteral("new")));
            return;
        }
        QCOMPARE(world.h.dialogs.asked.size(), 1);
        QCOMPARE(world.h.dialogs.asked[0].title, QStringLiteral("エラー"));
        QCOMPARE(world.h.dialogs.asked[0].buttons, platform::Buttons::Ok);
        QVERIFY(world.h.dialogs.asked[0].text.startsWith(named + QStringLiteral("の")));
        QCOMPARE(memoTexts(world.memos.List), memoTexts(before));
        QCOMPARE(world.memos.List.Slot[1].Year, before.Slot[1].Year);
        QCOMPARE(editor->Combo1->items(), memoTexts(before));
        // After a refusal the box keeps what was typed, so it can be corrected.
        QCOMPARE(editor->findChild<QLineEdit*>(box)->text(), text);
    }

    // The list marks the memo MemoSelected names: none once the last one was deleted, the
    // following one after a deletion in the middle.
    void deletionMarksTheSelectedMemo_data() {
        // deleted is a 0-based combo row, and MemoSelected stays at deleted + 1. After deleting C
        // (row 2) that is 3, beyond the 2 memos left, so no row is marked. After deleting B (row
        // 1), C moves to row 1 and is marked.
        QTest::addColumn<QString>("program");
        QTest::addColumn<int>("deleted");
        QTest::addColumn<int>("marked");
        for (const char* program : {"Veldor", "Tabslip"}) {
            QTest::newRow(qPrintable(QStringLiteral("%1, last").arg(QLatin1String(program))))
                << QString::fromLatin1(program) << 2 << -1;
            QTest::newRow(qPrintable(QStringLiteral("%1, middle").arg(QLatin1String(program))))
                << QString::fromLatin1(program) << 1 << 1;
        }
    }
    void deletionMarksTheSelectedMemo() {
        QFETCH(QString, program);
        QFETCH(int, deleted);
        QFETCH(int, marked);
        MemoWorld world(programNamed(program));
        world.writeFile(abc(), world.options());
        world.openPopup();
        MemoEditor* editor = world.openEditor();
        editor->Combo1->setCurrentIndex(deleted);
        QTest::mouseClick(editor->removeButton, Qt::LeftButton);
        QCOMPARE(int(world.memos.MemoSelected), deleted + 1);
        QCOMPARE(editor->Combo1->currentIndex(), marked);
        // The selection model must highlight exactly the marked row, or no row when none is
        // marked.
        if (program == QStringLiteral("Tabslip")) { // the list always open
            const auto* list = editor->Combo1->findChild<QListView*>();
            const QModelIndexList highlighted = list->selectionModel()->selectedIndexes();
            QCOMPARE(highlighted.size(), marked < 0 ? 0 : 1);
            if (marked >= 0)
                QCOMPARE(highlighted.first().row(), marked);
        }
    }

    void enterChecksTheNumberBoxes_data() {
        QTest::addColumn<QString>("box");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("after");
        // A month, day or hour out of range, or written in letters, is cleared on Enter; the year
        // box keeps any number.
        QTest::newRow("month 13") << "Text2"
                                  << "13"
                                  << "";
        QTest::newRow("month 12") << "Text2"
                                  << "12"
                                  << "12";
        QTest::newRow("month 0") << "Text2"
                                 << "0"
                                 << "0";
        QTest::newRow("month -1") << "Text2"
                                  << "-1"
                                  << "";
        QTest::newRow("day 32") << "Text3"
                                << "32"
                                << "";
        QTest::newRow("day 31") << "Text3"
                                << "31"
                                << "31";
        QTest::newRow("hour 24") << "Text4"
                                 << "24"
                                 << "";
        QTest::newRow("hour 23") << "Text4"
                                 << "23"
                                 << "23";
        QTest::newRow("hour in letters") << "Text4"
                                         << "ab"
                                         << "";
        QTest::newRow("year is not checked") << "Text1"
                                             << "99999"
                                             << "99999";
    }
    void enterChecksTheNumberBoxes() {
        QFETCH(QString, box);
        QFETCH(QString, text);
        QFETCH(QString, after);
        MemoWorld world(VeldorMemo);
        // No memo window or file is needed here: Enter on a box checks it by itself.
        MemoEditor* editor = world.openEditor();
        auto* edit = editor->findChild<QLineEdit*>(box);
        edit->setText(text);
        QTest::keyClick(edit, Qt::Key_Return);
        QCOMPARE(edit->text(), after);
    }

    void sortOrdersByDate_data() {
        QTest::addColumn<QString>("program");
        addProgramRows("X Y Z W");
    }
    void sortOrdersByDate() {
        QFETCH(QString, program);
        MemoWorld world(programNamed(program));
        MemoOptions options = world.options();
        options.CycleTicks = qint16(3 * world.program.ticksPerSecond);
        // X and Z are undated, Y is dated 2000 and W 1999. The sorted order W, Y, Z, X puts the
        // dated memos first, oldest first, and then Z before X.
        world.writeFile(
            listOf({undated(QStringLiteral("X")), dated(QStringLiteral("Y"), 2000, 5, 1, 9),
                    undated(QStringLiteral("Z")), dated(QStringLiteral("W"), 1999, 12, 31, 23)}),
            options);
        world.openPopup();
        MemoEditor* editor = world.openEditor();
        // Z is chosen before sorting, to show that the sort moves the choice to slot 1.
        editor->Combo1->setCurrentIndex(2);
        QTest::mouseClick(editor->sortButton, Qt::LeftButton);
        const QStringList sorted = strings({"W", "Y", "Z", "X"});
        QCOMPARE(memoTexts(world.memos.List), sorted);
        QCOMPARE(editor->Combo1->items(), sorted);
        QCOMPARE(editor->Combo1->text(), QStringLiteral("W"));
        QCOMPARE(world.memos.MemoSelected, qint16(1));
        QCOMPARE(numbers(*editor), (QStringList{QStringLiteral(" 1999"), QStringLiteral(" 12"),
                                                QStringLiteral(" 31"), QStringLiteral(" 23")}));
        QCOMPARE(editor->Text5->text(), QStringLiteral(" 3"));
    }

    // On an empty list the sort clears the typed text and the four number boxes, while the seconds
    // box still shows the period from the options.
    void sortOfAnEmptyListShowsEmptyBoxes() {
        MemoWorld world(VeldorMemo);
        world.openPopup();
        MemoEditor* editor = world.openEditor();
        editor->Combo1->setText(QStringLiteral("typed"));
        QTest::mouseClick(editor->sortButton, Qt::LeftButton);
        QCOMPARE(editor->Combo1->text(), QString());
        QCOMPARE(numbers(*editor), QStringList(4, QString()));
        QCOMPARE(editor->Text5->text(), QStringLiteral(" 2"));
    }

    // Unchecking the cycling box reads the seconds box; with wandering off as well the memo
    // window's timer stops.
    void cyclingBoxReadsTheSeconds_data() {
        QTest::addColumn<QString>("program");
        QTest::addColumn<QString>("seconds");
        QTest::addColumn<QString>("shown");
        QTest::addColumn<int>("ticks");
        // A refused text is rewritten to " 2", which is 40 ticks at 20 a second or 18 at 9. An
        // accepted text stays as typed, with no leading space.
        QTest::newRow("61 is refused") << "Veldor"
                                       << "61"
                                       << " 2" << 40;
        QTest::newRow("-1 is refused") << "Veldor"
                                       << "-1"
                                       << " 2" << 40;
        QTest::newRow("letters are refused") << "Veldor"
                                             << "abc"
                                             << " 2" << 40;
        QTest::newRow("60") << "Veldor"
                            << "60"
                            << "60" << 1200;
        QTest::newRow("0") << "Veldor"
                           << "0"
                           << "0" << 0;
        QTest::newRow("memo program 60") << "Tabslip"
                                         << "60"
                                         << "60" << 540;
        QTest::newRow("memo program 61") << "Tabslip"
                                         << "61"
                                         << " 2" << 18;
    }
    void cyclingBoxReadsTheSeconds() {
        QFETCH(QString, program);
        QFETCH(QString, seconds);
        QFETCH(QString, shown);
        QFETCH(int, ticks);
        MemoWorld world(programNamed(program));
        MemoWindow* popup = world.openPopup();
        MemoEditor* editor = world.openEditor();
        editor->Text5->setText(seconds);
        // With the default options the box starts checked, so one click turns cycling off.
        // Wandering is also off, so the timer stops; the click on wandering sets it to 1 and the
        // timer runs again.
        clickBox(editor->cycleOnBox);
        QCOMPARE(world.memos.Options.CycleOn, qint16(-1));
        QCOMPARE(editor->Text5->text(), shown);
        QCOMPARE(world.memos.Options.CycleTicks, qint16(ticks));
        QVERIFY(!popup->Timer1->isActive());
        clickBox(editor->wanderBox);
        QCOMPARE(world.memos.Options.WanderOn, qint16(1));
        QVERIFY(popup->Timer1->isActive());
    }

    void checkingTheCyclingBoxRestartsTheCount() {
        MemoWorld world(VeldorMemo);
        MemoOptions options = world.options();
        options.CycleOn = -1;
        options.WanderOn = 1;
        world.writeFile(abc(), options);
        MemoWindow* popup = world.openPopup();
        // The counter is set to 7 so its reset to 0 can be seen when cycling is checked.
        popup->counters().CycleCounter = 7;
        MemoEditor* editor = world.openEditor();
        QVERIFY(!editor->cycleOnBox->value());
        clickBox(editor->cycleOnBox);
        QCOMPARE(world.memos.Options.CycleOn, qint16(1));
        QCOMPARE(popup->counters().CycleCounter, qint16(0));
    }

    void stayOnTopBoxOrdersTheWindows_data() {
        QTest::addColumn<QString>("program");
        QTest::addColumn<OnTopCalls>("unchecking");
        QTest::addColumn<OnTopCalls>("checking");
        // The calendar takes Form4 off top before Form5 when unchecked, and when checked it takes
        // Form5 off before putting Form4 on. The memo program turns both Form1 and Form2 the same
        // way.
        QTest::newRow("calendar") << "Veldor"
                                  << OnTopCalls{{QStringLiteral("Form4"), false},
                                                {QStringLiteral("Form5"), false}}
                                  << OnTopCalls{{QStringLiteral("Form5"), false},
                                                {QStringLiteral("Form4"), true}};
        QTest::newRow("memo program")
            << "Tabslip"
            << OnTopCalls{{QStringLiteral("Form1"), false}, {QStringLiteral("Form2"), false}}
            << OnTopCalls{{QStringLiteral("Form1"), true}, {QStringLiteral("Form2"), true}};
    }
    void stayOnTopBoxOrdersTheWindows() {
        QFETCH(QString, program);
        QFETCH(OnTopCalls, unchecking);
        QFETCH(OnTopCalls, checking);
        MemoWorld world(programNamed(program));
        world.openPopup();
        MemoEditor* editor = world.openEditor();
        world.screen.onTopCalls.clear();
        clickBox(editor->stayOnTopBox);
        QCOMPARE(world.screen.onTopCalls, unchecking);
        QCOMPARE(world.memos.Options.StayOnTop, qint16(-1));
        world.screen.onTopCalls.clear();
        clickBox(editor->stayOnTopBox);
        QCOMPARE(world.screen.onTopCalls, checking);
        QCOMPARE(world.memos.Options.StayOnTop, qint16(1));
    }

    // Both boxes change only the options; the memo window is not minimised now.
    void startUpOptionsWaitForTheNextStart() {
        MemoWorld world(VeldorMemo);
        world.openPopup();
        MemoEditor* editor = world.openEditor();
        clickBox(editor->deadlineBox);
        clickBox(editor->startAsIconBox);
        QCOMPARE(world.memos.Options.DeadlineOn, qint16(1));
        QCOMPARE(world.memos.Options.StartAsIcon, qint16(1));
        QVERIFY(!world.h.windows->find<MemoWindow>()->isMinimized());
    }

    // The file holds the memo window's present place and the period typed in seconds.
    void saveWritesTheFile_data() {
        QTest::addColumn<QString>("program");
        addProgramRows("save");
    }
    void saveWritesTheFile() {
        QFETCH(QString, program);
        MemoWorld world(programNamed(program));
        world.writeFile(abc(), world.options());
        MemoWindow* popup = world.openPopup();
        // The memo window moves away from the 1500, 2250 written in the file, so the saved place
        // must be 3000, 4500.
        popup->moveTwips(3000, 4500);
        MemoEditor* editor = world.openEditor();
        // The comma and quotes must reach the file line unchanged.
        editor->Combo1->setText(QStringLiteral("追加したメモ, \"引用\""));
        QTest::mouseClick(editor->addButton, Qt::LeftButton);
        editor->Text5->setText(QStringLiteral("3"));
        QTest::mouseClick(editor->saveButton, Qt::LeftButton);
        QCOMPARE(world.h.dialogs.asked.size(), 0);
        QCOMPARE(world.memos.Options.CycleTicks, qint16(3 * world.program.ticksPerSecond));
        const std::optional<QStringList> lines = platform::readLines(world.filePath());
        QVERIFY(lines);
        QCOMPARE(*lines, memoFileLines(3000, 4500, world.memos.Options, world.memos.List));
        QCOMPARE(lines->at(7 + 6 * 1), QStringLiteral("追加したメモ, \"引用\""));
        // Saving leaves the editor open.
        QVERIFY(editor->isVisible());
    }

    // Another program saved the file while the editor was open: its memo stays, this one's is
    // added, and a memo both changed is the one the user chooses.
    void saveKeepsTheOtherProgramsMemos_data() {
        QTest::addColumn<QString>("program");
        addProgramRows("merge");
    }
    void saveKeepsTheOtherProgramsMemos() {
        QFETCH(QString, program);
        MemoWorld world(programNamed(program));
        world.writeFile(abc(), world.options());
        world.openPopup();
        MemoEditor* editor = world.openEditor();
        // Here: こちら is added after A, and C (row 3 of A, こちら, B, C) gets the year 2030. There: C
        // gets 2040 and あちら is added after A. The answer No keeps the file's 2040, and the merge
        // gives A, あちら, こちら, B, C.
        editor->Combo1->setText(QStringLiteral("こちら"));
        QTest::mouseClick(editor->addButton, Qt::LeftButton);
        editor->Combo1->setCurrentIndex(3);
        editor->Text1->setText(QStringLiteral(" 2030"));
        QTest::mouseClick(editor->changeButton, Qt::LeftButton);
        MemoList theirs = abc();
        theirs.Slot[3].Year = 2040;
        AddMemo(theirs, 1, undated(QStringLiteral("あちら")));
        world.writeFile(theirs, world.options());
        // The answer is queued before the click, so the dialog reads it when it asks.
        world.h.dialogs.answers.enqueue(platform::Answer::No);

        editor->Text5->setText(QStringLiteral("2"));
        QTest::mouseClick(editor->saveButton, Qt::LeftButton);
        QCOMPARE(world.h.dialogs.asked.size(), 1);
        QCOMPARE(world.h.dialogs.asked[0].buttons, platform::Buttons::YesNo);
        // The question names both years of the disputed memo.
        QVERIFY2(world.h.dialogs.asked[0].text.contains(QStringLiteral("2030")) &&
                     world.h.dialogs.asked[0].text.contains(QStringLiteral("2040")),
                 qPrintable(world.h.dialogs.asked[0].text));
        MemoList saved;
        MemoOptions options;
        // The file is read back separately to check what was written.
        LoadMemoFile(world.program, world.filePath(), saved, options);
        QCOMPARE(memoTexts(saved), strings({"A", "あちら", "こちら", "B", "C"}));
        QCOMPARE(saved.Slot[5].Year, qint16(2040));
        QCOMPARE(editor->Combo1->items(), memoTexts(saved));
    }

    // A refused or failed save says so once and leaves the old file as it was.
    void failedSaveShowsOneErrorAndKeepsTheFile_data() {
        QTest::addColumn<QString>("memoText");
        QTest::addColumn<QString>("seconds");
        // The emoji has no code page 932 form, and "abc" or an empty box are not whole seconds. In
        // every row the added memo stays in memory, four memos in all, and the seconds box keeps
        // its text.
        QTest::newRow("a character code page 932 cannot hold")
            << QStringLiteral("会議 \U0001F600") << " 2";
        QTest::newRow("seconds not a whole number") << "会議"
                                                    << "abc";
        QTest::newRow("seconds empty") << "会議"
                                       << "";
    }
    void failedSaveShowsOneErrorAndKeepsTheFile() {
        QFETCH(QString, memoText);
        QFETCH(QString, seconds);
        MemoWorld world(VeldorMemo);
        world.writeFile(abc(), world.options());
        const QByteArray before = fileBytes(world.filePath());
        world.openPopup();
        MemoEditor* editor = world.openEditor();
        editor->Combo1->setText(memoText);
        QTest::mouseClick(editor->addButton, Qt::LeftButton);
        editor->Text5->setText(seconds);
        QTest::mouseClick(editor->saveButton, Qt::LeftButton);
        QCOMPARE(world.h.dialogs.asked.size(), 1);
        QCOMPARE(world.h.dialogs.asked[0].title, QStringLiteral("エラー"));
        QCOMPARE(world.h.dialogs.asked[0].buttons, platform::Buttons::Ok);
        QVERIFY(!world.h.dialogs.asked[0].text.isEmpty());
        QCOMPARE(fileBytes(world.filePath()), before);
        QCOMPARE(world.memos.List.MemoCount, qint16(4));
        QCOMPARE(editor->Text5->text(), seconds);
    }

    void saveIntoADirectoryFails() {
        MemoWorld world(TabslipMemo);
        // A directory at the file's path makes the write fail, and the directory is left in place.
        QVERIFY(QDir().mkdir(world.filePath()));
        world.openPopup();
        MemoEditor* editor = world.openEditor();
        QTest::mouseClick(editor->saveButton, Qt::LeftButton);
        QCOMPARE(world.h.dialogs.asked.size(), 1);
        QCOMPARE(world.h.dialogs.asked[0].title, QStringLiteral("エラー"));
        QVERIFY(QFileInfo(world.filePath()).isDir());
    }

    // With the memo window closed, the editor saves the place it last saw it at.
    void saveAfterThePopupClosedKeepsItsPlace() {
        MemoWorld world(VeldorMemo);
        world.writeFile(abc(), world.options(), 4500, 6000);
        world.openPopup();
        MemoEditor* editor = world.openEditor();
        // The memo window is unloaded before the save, so the first two lines must still be the
        // 4500 and 6000 read at load.
        world.h.windows->unload<MemoWindow>();
        QTest::mouseClick(editor->saveButton, Qt::LeftButton);
        const std::optional<QStringList> lines = platform::readLines(world.filePath());
        QVERIFY(lines);
        QCOMPARE(lines->mid(0, 2), (QStringList{QStringLiteral("4500"), QStringLiteral("6000")}));
    }

    void closeUnloadsOnlyTheEditor() {
        MemoWorld world(VeldorMemo);
        world.writeFile(abc(), world.options());
        world.openPopup();
        MemoEditor* editor = world.openEditor();
        // Delete removes A, the memo chosen at opening. The count of 2 after closing shows that
        // the edit stays in memory and that the close unloaded only the editor.
        QTest::mouseClick(editor->removeButton, Qt::LeftButton);
        QTest::mouseClick(editor->closeButton, Qt::LeftButton);
        QVERIFY(!world.h.windows->isLoaded<MemoEditor>());
        QVERIFY(world.h.windows->isLoaded<MemoWindow>());
        QCOMPARE(world.memos.List.MemoCount, qint16(2));
    }
};

REGISTER_SUITE(TestMemoEditor);
#include "platform/core/file_writer.h"
#include "test_memo_editor.moc"
