/*
 * Tests the editing functions that do not need a window. InsertMemo, AddMemo, ChangeMemo and
 * DeleteMemo change a MemoList and return a ComboEdit whose kind, position and text tell the combo
 * how to follow. The other tests check how box texts become memo fields, how a selection is kept
 * inside the list, how number and seconds boxes are shown and checked, and where the editor opens
 * relative to the memo window.
 */
#include "memo_fixtures.h"
#include "tests/support/suites.h"

#include "memo/core/memo_editing.h"
#include "memo/core/memo_editor_layout.h"
#include "memo/core/memo_seconds.h"

#include <QTest>

using namespace memo;
using namespace memo_test;

namespace {

// Lets one data table drive all four edit functions through run.
enum class Operation { Insert, Add, Change, Delete };

// Makes one undated memo per character, so "ABC" becomes three memos; lettersOf reads their order
// back as a string.
MemoList lettersList(const QString& letters) {
    MemoList list;
    for (QChar letter : letters)
        insertMemoAt(list, list.MemoCount + 1, undated(letter));
    return list;
}

QString lettersOf(const MemoList& list) {
    return memoTexts(list).join(QString());
}

// Each enumerator returns inside the switch; the final return is reached by no listed operation.
ComboEdit run(Operation operation, MemoList& list, qint16 selected, const MemoEntry& edited) {
    switch (operation) {
    case Operation::Insert:
        return InsertMemo(list, selected, edited);
    case Operation::Add:
        return AddMemo(list, selected, edited);
    case Operation::Change:
        return ChangeMemo(list, selected, edited);
    case Operation::Delete:
        return DeleteMemo(list, selected);
    }
    return {};
}

} // namespace

Q_DECLARE_METATYPE(Operation)
Q_DECLARE_METATYPE(ComboEdit::Kind)

class TestMemoEditing : public QObject {
    Q_OBJECT

private slots:
    // selected is a 1-based slot, while position is the 0-based row in the combo. Inserting before
    // B (slot 2) gives row 1, and adding after B gives row 2. On an empty list only add works,
    // giving row 0. When selected is 3 on "AB", every operation is refused.
    void edits_data() {
        QTest::addColumn<QString>("before");
        QTest::addColumn<int>("selected");
        QTest::addColumn<Operation>("operation");
        QTest::addColumn<QString>("after");
        QTest::addColumn<ComboEdit::Kind>("kind");
        QTest::addColumn<int>("position");

        using K = ComboEdit::Kind;
        const auto ins = Operation::Insert;
        const auto add = Operation::Add;
        const auto chg = Operation::Change;
        const auto del = Operation::Delete;
        const QString abc = QStringLiteral("ABC");
        QTest::newRow("insert before B") << abc << 2 << ins << "ANBC" << K::Inserted << 1;
        QTest::newRow("add after B") << abc << 2 << add << "ABNC" << K::Inserted << 2;
        QTest::newRow("add after the last") << abc << 3 << add << "ABCN" << K::Inserted << 3;
        QTest::newRow("change B") << abc << 2 << chg << "ANC" << K::Replaced << 1;
        QTest::newRow("delete B") << abc << 2 << del << "AC" << K::Removed << 1;
        QTest::newRow("delete the last") << abc << 3 << del << "AB" << K::Removed << 2;
        QTest::newRow("insert into empty") << "" << 1 << ins << "" << K::Refused << -1;
        QTest::newRow("change in empty") << "" << 1 << chg << "" << K::Refused << -1;
        QTest::newRow("delete in empty") << "" << 1 << del << "" << K::Refused << -1;
        QTest::newRow("add to empty") << "" << 1 << add << "N" << K::Inserted << 0;
        // After deleting the last memo MemoSelected lies beyond the list.
        QTest::newRow("insert past the end") << "AB" << 3 << ins << "AB" << K::Refused << -1;
        QTest::newRow("add past the end") << "AB" << 3 << add << "AB" << K::Refused << -1;
        QTest::newRow("change past the end") << "AB" << 3 << chg << "AB" << K::Refused << -1;
        QTest::newRow("delete past the end") << "AB" << 3 << del << "AB" << K::Refused << -1;
        QTest::newRow("add after deleting the only memo")
            << "" << 2 << add << "N" << K::Inserted << 0;
    }
    void edits() {
        QFETCH(QString, before);
        QFETCH(int, selected);
        QFETCH(Operation, operation);
        MemoList list = lettersList(before);
        const MemoEntry edited = dated(QStringLiteral("N"), 2000, 1, 2, 3);
        const ComboEdit edit = run(operation, list, qint16(selected), edited);
        QTEST(lettersOf(list), "after");
        QTEST(edit.kind, "kind");
        QTEST(edit.position, "position");
        if (edit.kind == ComboEdit::Kind::Inserted || edit.kind == ComboEdit::Kind::Replaced)
            QCOMPARE(edit.text, QStringLiteral("N"));
        // Vacated slots stay empty, so the memo window never shows a removed memo.
        QCOMPARE(list.Slot[list.MemoCount + 1], MemoEntry{});
    }

    // A list of 50 refuses both insert and add and shifts nothing. Change does not grow the list,
    // so it is still allowed.
    void fullListRefusesNewMemos() {
        MemoList list = numberedList(50);
        QVERIFY(InsertMemo(list, 1, undated(QStringLiteral("x"))).refused());
        QVERIFY(AddMemo(list, 50, undated(QStringLiteral("x"))).refused());
        QCOMPARE(list.MemoCount, qint16(50));
        QCOMPARE(list.Slot[1].Text, QStringLiteral("1"));
        QVERIFY(!ChangeMemo(list, 50, undated(QStringLiteral("x"))).refused());
    }

    // The text is kept as typed, leading space included. " 2000" reads as 2000, an empty box or
    // letters give 0, and the box flag gives Important 1 when set and -1 when clear. AddMemo keeps
    // the mark.
    void editedMemoTakesTheBoxes() {
        const MemoEntry memo =
            editedMemo(QStringLiteral(" 会議"), u" 2000", u"5", u"", u"abc", true);
        QCOMPARE(memo, (MemoEntry{QStringLiteral(" 会議"), 2000, 5, 0, 0, 1}));
        QCOMPARE(editedMemo(QString(), u"", u"", u"", u"", false).Important, qint16(-1));

        MemoList list;
        AddMemo(list, 1, memo);
        QVERIFY(isImportant(list.Slot[1]));
    }

    // An index of 0 becomes slot 1 and 2 becomes slot 3, while 7 is held to MemoCount, which is 3.
    // An empty list still gives 1.
    void selectionStaysInTheList() {
        const MemoList list = lettersList(QStringLiteral("ABC"));
        QCOMPARE(selectedMemoFor(list, 0), qint16(1));
        QCOMPARE(selectedMemoFor(list, 2), qint16(3));
        QCOMPARE(selectedMemoFor(list, 7), qint16(3));
        QCOMPARE(selectedMemoFor(MemoList{}, 0), qint16(1));
    }

    // Numbers that are not negative get a leading space where a minus sign would go.
    void numberBoxesShowASignPlace() {
        QCOMPARE(numberBoxText(2000), QStringLiteral(" 2000"));
        QCOMPARE(numberBoxText(0), QStringLiteral(" 0"));
        QCOMPARE(numberBoxText(-1), QStringLiteral("-1"));
    }

    // Month 0 to 12, day up to 31 and hour 0 to 23 are kept, and a leading space is allowed.
    // Negative numbers, letters and an empty box are refused.
    void enterChecksTheNumber_data() {
        QTest::addColumn<NumberBox>("box");
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("keeps");
        QTest::newRow("month 13") << NumberBox::Month << "13" << false;
        QTest::newRow("month 12") << NumberBox::Month << "12" << true;
        QTest::newRow("month 0") << NumberBox::Month << "0" << true;
        QTest::newRow("month -1") << NumberBox::Month << "-1" << false;
        QTest::newRow("day 32") << NumberBox::Day << "32" << false;
        QTest::newRow("day 31") << NumberBox::Day << " 31" << true;
        QTest::newRow("day -1") << NumberBox::Day << "-1" << false;
        QTest::newRow("hour 24") << NumberBox::Hour << "24" << false;
        QTest::newRow("hour 23") << NumberBox::Hour << "23" << true;
        QTest::newRow("hour 0") << NumberBox::Hour << "0" << true;
        QTest::newRow("letters") << NumberBox::Hour << "abc" << false;
        QTest::newRow("empty") << NumberBox::Month << "" << false;
    }
    void enterChecksTheNumber() {
        QFETCH(NumberBox, box);
        QFETCH(QString, text);
        QTEST(numberBoxKeeps(box, text), "keeps");
    }

    // The calendar counts 20 ticks a second (60 s is 1200) and the memo program 9 (60 s is 540),
    // and 61 is refused. " 2.777778" gives 27 and not 25, because the seconds are rounded to 3
    // before 3 x 9.
    void secondsBox_data() {
        QTest::addColumn<bool>("tabslip");
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("ticks"); // -1: refused, the box is rewritten
        QTest::newRow("61") << false << "61" << -1;
        QTest::newRow("-1") << true << "-1" << -1;
        QTest::newRow("letters") << false << "abc" << -1;
        QTest::newRow("empty") << true << "" << -1;
        QTest::newRow("60, calendar") << false << "60" << 1200;
        QTest::newRow("60, memo program") << true << "60" << 540;
        QTest::newRow("0") << false << " 0" << 0;
        QTest::newRow("shown fraction rounds") << true << " 2.777778" << 27;
    }
    void secondsBox() {
        QFETCH(bool, tabslip);
        QFETCH(QString, text);
        const std::optional<qint16> ticks =
            cycleTicksFromSecondsBox(tabslip ? TabslipMemo : VeldorMemo, text);
        QTEST(ticks ? int(*ticks) : -1, "ticks");
    }

    // A 1280 x 1024 screen and the memo program's editor, in twips.
    void editorOpensAwayFromTheMemoWindow_data() {
        QTest::addColumn<int>("screenHeight");
        QTest::addColumn<QRect>("memoWindow");
        QTest::addColumn<QPoint>("place");
        QTest::newRow("memo window at its default place: centred")
            << 15360 << QRect(960, 1068, 3672, 1836) << QPoint(6714, 5424);
        QTest::newRow("memo window in the middle: below it")
            << 15360 << QRect(7000, 5000, 3672, 1836) << QPoint(6714, 6866);
        QTest::newRow("memo window low: above it")
            << 15360 << QRect(7000, 9500, 3672, 1836) << QPoint(6714, 4958);
        QTest::newRow("no room either way: centred")
            << 6000 << QRect(6000, 1000, 3672, 1836) << QPoint(6714, 744);
        QTest::newRow("no memo window: centred") << 15360 << QRect() << QPoint(6714, 5424);
    }
    // The centred rows imply an editor 5772 wide and 4512 high: (19200 - 5772) / 2 = 6714 and
    // (15360 - 4512) / 2 = 5424. Below leaves a 30-twip gap: 5000 + 1836 + 30 = 6866. Above gives
    // 9500 - 4512 - 30 = 4958. On a 6000-high screen neither fits, so (6000 - 4512) / 2 = 744.
    void editorOpensAwayFromTheMemoWindow() {
        QFETCH(int, screenHeight);
        QFETCH(QRect, memoWindow);
        QTEST(editorPlace(QSize(19200, screenHeight), TabslipMemo.editorClient, memoWindow),
              "place");
    }

    // 40 ticks at 20 a second show as " 2". 25 ticks at 9 a second show six decimals, while 18
    // ticks are exactly 2 and show no fraction.
    void secondsBoxShowsThePeriod() {
        QCOMPARE(secondsBoxText(VeldorMemo, 40), QStringLiteral(" 2"));
        QCOMPARE(secondsBoxText(TabslipMemo, 25), QStringLiteral(" 2.777778"));
        QCOMPARE(secondsBoxText(TabslipMemo, 18), QStringLiteral(" 2"));
        QCOMPARE(secondsBoxText(VeldorMemo, 0), QStringLiteral(" 0"));
    }
};

REGISTER_SUITE(TestMemoEditing);
#include "test_memo_editing.moc"
