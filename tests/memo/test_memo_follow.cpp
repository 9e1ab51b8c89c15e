/*
 * Checks how memos follow a memo file that another program saved. Each data row gives the list as
 * last read, this program's list, the file now on disk and scripted answers. followMemoFile must
 * return the expected FileFollow, rebuild the list and move the current and selected positions. A
 * later save must then write what is shown without asking anything new. Further tests check that
 * MemoFileWatch emits changed once for each kind of save, and that an open memo window and editor
 * redraw after another program's save.
 */
#include "memo_cases.h"
#include "memo_window_world.h"
#include "tests/support/suites.h"

#include "memo/core/memo_file_watch.h"
#include "memo/core/memo_follow.h"
#include "memo/core/memo_save.h"

#include "tests/support/file_bytes.h"
#include "tests/support/scripted_dialogs.h"

#include <QDir>
#include <QFile>
#include <QSaveFile>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

using namespace memo;
using namespace memo_test;
using namespace Qt::Literals::StringLiterals;

namespace {

// Splits a space-separated line of memo specs into a list, dropping empty pieces so that an empty
// text gives an empty list.
QStringList specs(const char* text) {
    return QString::fromUtf8(text).split(u' ', Qt::SkipEmptyParts);
}

// Replaces the file under the name through QSaveFile, which writes a temporary file and renames it
// over the target on commit, as a program that saves atomically would; any failure ends the run
// through qFatal.
void saveAtomically(const QString& path, const QByteArray& bytes) {
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size() || !file.commit())
        qFatal("cannot save %s", qPrintable(path));
}

// Writes over the start of the existing file itself, because ReadWrite does not truncate, so the
// file stays the same one rather than being replaced; failing to open or to write every byte ends
// the run.
void writeInPlace(const QString& path, const QByteArray& bytes) {
    QFile file(path);
    if (!file.open(QIODevice::ReadWrite) || file.write(bytes) != bytes.size())
        qFatal("cannot write %s", qPrintable(path));
}

} // namespace

class TestMemoFollow : public QObject {
    Q_OBJECT

    QTemporaryDir dir;
    QString path() const { return dir.filePath(u"TABSLIP.DEF"_s); }

private slots:
    // QTest calls this after each test function and each data row, so every row starts with no
    // memo file; the no-file and made-anew rows rely on that.
    void cleanup() {
        for (const QString& name : QDir(dir.path()).entryList(QDir::Files))
            QFile::remove(dir.filePath(name));
    }

    // The memos read, this program's memos, the file as another program saved it, the answers
    // to any question, and the memo window's and the editor's memos before and after.
    void followsTheFile_data() {
        QTest::addColumn<QStringList>("read");
        QTest::addColumn<QStringList>("mine");
        QTest::addColumn<QByteArray>("file"); // null: no file
        QTest::addColumn<QString>("answers"); // one letter a question: Y keeps mine, N theirs
        QTest::addColumn<int>("current");
        QTest::addColumn<int>("selected");
        QTest::addColumn<int>("follow");
        QTest::addColumn<QStringList>("shown");
        QTest::addColumn<int>("currentAfter");
        QTest::addColumn<int>("selectedAfter");
        // Builds one row; the FileFollow value is stored as an int, so followsTheFile compares it
        // through int().
        const auto row = [](const char* name, const char* read, const char* mine,
                            const QByteArray& file, const char* answers, int current, int selected,
                            FileFollow follow, const char* shown, int currentAfter,
                            int selectedAfter) {
            QTest::newRow(name) << specs(read) << specs(mine) << file << QString::fromUtf8(answers)
                                << current << selected << int(follow) << specs(shown)
                                << currentAfter << selectedAfter;
        };
        // Builds file bytes from read specs through readList and fileOf.
        const auto file = [](const char* memos) { return fileOf(readList(specs(memos))); };
        row("unchanged", "A B", "1:A 2:B", file("A B"), "", 2, 2, FileFollow::Unchanged, "A B", 2,
            2);
        // B at place 2 is gone: current 2 now shows C, which moved into place 2, while the
        // selection that pointed at B comes out as 3, one past the last memo.
        row("the shown memo removed there", "A B C", "1:A 2:B 3:C", file("A C"), "", 2, 2,
            FileFollow::Taken, "A C", 2, 3);
        // Current 2 now points past the single remaining memo and falls back to 1.
        row("the last memo removed there", "A B", "1:A 2:B", file("A"), "", 2, 1, FileFollow::Taken,
            "A", 1, 1);
        // Same memos in a new order: current 1 (B) and selected 2 (A) move with their memos to 2
        // and 1.
        row("sorted there", "B@2027-1-1-0 A@2026-12-24-9", "1:B@2027-1-1-0 2:A@2026-12-24-9",
            file("A@2026-12-24-9 B@2027-1-1-0"), "", 1, 2, FileFollow::Taken,
            "A@2026-12-24-9 B@2027-1-1-0", 2, 1);
        // Their Z replaced B, and since nothing changed here it is taken without a question.
        row("a new text there", "A B", "1:A 2:B", file("A Z"), "", 2, 2, FileFollow::Taken, "A Z",
            2, 2);
        // The memo added here (0:M) goes after their added T, and current and selected, both on M
        // at 3, follow it to 4.
        row("an edit here merged", "A B", "1:A 2:B 0:M", file("A B T"), "", 3, 3,
            FileFollow::Merged, "A B T M", 4, 4);
        row("changed here, removed there: kept", "A B", "1:X 2:B", file("B"), "Y", 1, 1,
            FileFollow::Merged, "X B", 1, 1);
        // N lets X go, and the selection that was on it becomes 2, one past the one memo left.
        row("changed here, removed there: let go", "A B", "1:X 2:B", file("B"), "N", 1, 1,
            FileFollow::Merged, "B", 1, 2);
        // Bytes that do not read as a whole memo file leave the list and both positions as they
        // were.
        row("a damaged file", "A B", "1:A 2:B", QByteArray("1\r\n"), "", 2, 2, FileFollow::Kept,
            "A B", 2, 2);
        row("no file", "A B", "1:A 2:B", QByteArray(), "", 2, 2, FileFollow::Kept, "A B", 2, 2);
    }
    void followsTheFile() {
        QFETCH(QStringList, read);
        QFETCH(QStringList, mine);
        QFETCH(QByteArray, file);
        QFETCH(QString, answers);
        QFETCH(int, follow);
        QFETCH(QStringList, shown);
        MemoState state;
        state.ReadList = readList(read);
        state.List = mineList(mine);
        QFETCH(int, current);
        QFETCH(int, selected);
        state.MemoCurrent = qint16(current);
        state.MemoSelected = qint16(selected);
        // A null QByteArray means no file should exist; cleanup has already removed the previous
        // row's file.
        if (!file.isNull())
            putBytes(path(), file);
        platform::ScriptedDialogs dialogs;
        // Letters queue one answer each, in order; any letter other than Y answers No.
        for (const QChar answer : answers)
            dialogs.answers.enqueue(answer == u'Y' ? platform::Answer::Yes : platform::Answer::No);
        ConflictQuestions questions(dialogs);

        QCOMPARE(int(followMemoFile(VeldorMemo, path(), state, questions)), follow);
        QCOMPARE(specsOf(state.List), shown);
        QTEST(int(state.MemoCurrent), "currentAfter");
        QTEST(int(state.MemoSelected), "selectedAfter");
        // Every queued answer must have been used, with no extra question asked.
        QCOMPARE(dialogs.asked.size(), answers.size());
        if (follow == int(FileFollow::Kept))
            return;
        // What was taken in counts as read: a save now writes what is shown, asking nothing.
        QVERIFY(SaveMemos(VeldorMemo, path(), 1080, 1500, u"2", state, dialogs, {}).ok);
        // Reading the saved file back must give exactly the shown list, and the unchanged dialog
        // count shows the save asked nothing.
        MemoList saved;
        MemoOptions options;
        LoadMemoFile(VeldorMemo, path(), saved, options);
        QCOMPARE(specsOf(saved), shown);
        QCOMPARE(dialogs.asked.size(), answers.size());
    }

    // Merged with the file, this program's edits would exceed 50 memos: nothing changes here,
    // and the save says so.
    void moreThanFiftyTogetherAreNotTakenIn() {
        MemoState state;
        // Each of the 48 memos is tied to the read memo at its own position, so only the two
        // additions here differ from what was read.
        state.ReadList = numberedList(48);
        for (int i = 1; i <= 48; ++i)
            state.ReadList.ReadFrom[size_t(i)] = qint16(i);
        state.List = state.ReadList;
        AddMemo(state.List, 48, undated(u"mine 1"_s));
        AddMemo(state.List, 49, undated(u"mine 2"_s));
        // Their file holds the same 48 plus two of its own: merged, 48 + 2 + 2 = 52 memos, over
        // 50, so the result is Kept.
        MemoList theirs = numberedList(48);
        AddMemo(theirs, 48, undated(u"theirs 1"_s));
        AddMemo(theirs, 49, undated(u"theirs 2"_s));
        putBytes(path(), fileOf(theirs));
        // A copy to show the list stays untouched, not trimmed to fit.
        const MemoList before = state.List;
        platform::ScriptedDialogs dialogs;
        ConflictQuestions questions(dialogs);
        QCOMPARE(followMemoFile(VeldorMemo, path(), state, questions), FileFollow::Kept);
        QCOMPARE(state.List, before);
    }

    // Each way another program may save the file is heard, once a save, and so is a later
    // save over whatever file then stands under the name.
    void watchHearsEverySave_data() {
        QTest::addColumn<bool>("there"); // a file stands there when the watch begins
        QTest::addColumn<int>("how");    // 0 replaced, 1 written in place, 2 removed
        QTest::newRow("replaced") << true << 0;
        QTest::newRow("written in place") << true << 1;
        QTest::newRow("removed") << true << 2;
        QTest::newRow("made anew") << false << 0;
    }
    void watchHearsEverySave() {
        QFETCH(bool, there);
        QFETCH(int, how);
        // In the made-anew row no file exists yet, so the watch must catch the name being created.
        if (there)
            putBytes(path(), "one\r\n");
        // The watch starts only after the first file is written, so that write is not heard.
        MemoFileWatch watch(path());
        QSignalSpy heard(&watch, &MemoFileWatch::changed);
        if (how == 0)
            saveAtomically(path(), "two\r\n");
        else if (how == 1)
            writeInPlace(path(), "two\r\n");
        else
            QFile::remove(path());
        // QTRY_COMPARE waits for the first signal; the 200 ms pause then shows one save yields
        // only one signal.
        QTRY_COMPARE(heard.size(), 1);
        QTest::qWait(200);
        QCOMPARE(heard.size(), 1);

        // After a replacement or removal the name stands for another file, so these saves check
        // the watch follows whatever file now stands there, both by rename and by in-place write.
        saveAtomically(path(), "three\r\n");
        QTRY_COMPARE(heard.size(), 2);
        writeInPlace(path(), "four\r\n");
        QTRY_COMPARE(heard.size(), 3);
    }

    // Another program removes the memo both windows show and saves: they show what is left,
    // and the editor keeps an edit made here and the text being typed.
    void windowsShowAnotherProgramsSave() {
        MemoWorld world(VeldorMemo);
        world.writeFile(listOf({undated(u"A"_s), undated(u"B"_s), undated(u"C"_s)}),
                        world.options());
        MemoWindow* popup = world.openPopup();
        MemoEditor* editor = world.openEditor();
        // Selecting A and adding M puts M right after A, giving A M B C, which MemoCurrent 3
        // showing B and the later items bear out.
        editor->Combo1->setCurrentIndex(0);
        editor->Combo1->setText(u"M"_s);
        QTest::mouseClick(editor->addButton, Qt::LeftButton);
        // Typed but not added; this text must survive the reload.
        editor->Combo1->setText(u"typing"_s);
        world.memos.MemoCurrent = 3;
        popup->DisplayMsg();
        QCOMPARE(popup->Text1->toPlainText(), u"B"_s);

        world.writeFile(listOf({undated(u"A"_s), undated(u"C"_s)}), world.options());
        // Their save drops B: the editor keeps M as an edit here, and the popup, still at place 3,
        // now shows C.
        QTRY_COMPARE(editor->Combo1->items(), (QStringList{u"A"_s, u"M"_s, u"C"_s}));
        QCOMPARE(popup->Text1->toPlainText(), u"C"_s);
        QCOMPARE(editor->Combo1->text(), u"typing"_s);
        QVERIFY(world.h.dialogs.asked.isEmpty());

        // Saving writes the merged list, M included.
        QTest::mouseClick(editor->saveButton, Qt::LeftButton);
        MemoList saved;
        MemoOptions options;
        LoadMemoFile(world.program, world.filePath(), saved, options);
        QCOMPARE(memoTexts(saved), (QStringList{u"A"_s, u"M"_s, u"C"_s}));
    }

    // The memo the editor had selected is gone: nothing is selected, so that "変更" cannot
    // land on another memo, and the boxes that showed it are cleared.
    void editorLetsGoOfAGoneMemo() {
        MemoWorld world(TabslipMemo);
        world.writeFile(listOf({undated(u"A"_s), dated(u"B"_s, 2027, 1, 1, 9)}), world.options());
        world.openPopup();
        MemoEditor* editor = world.openEditor();
        // Selects B, the dated memo.
        editor->Combo1->setCurrentIndex(1);

        world.writeFile(listOf({undated(u"A"_s)}), world.options());
        QTRY_COMPARE(editor->Combo1->items(), QStringList{u"A"_s});
        // With B gone, the selection is released and both boxes are emptied.
        QCOMPARE(editor->Combo1->text(), QString());
        QCOMPARE(editor->Text1->text(), QString());
        // Pressing change with nothing selected must leave A as it was.
        editor->Combo1->setText(u"X"_s);
        QTest::mouseClick(editor->changeButton, Qt::LeftButton);
        QCOMPARE(memoTexts(world.memos.List), QStringList{u"A"_s});
    }
};

REGISTER_SUITE(TestMemoFollow);
#include "test_memo_follow.moc"
