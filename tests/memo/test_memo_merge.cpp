/*
 * Tests the three-way merge of memos and options, and how SaveMemos merges another program's save,
 * copies a damaged file to a .bak and refuses a result over 50 memos. mergeMemos takes the list as
 * read, this program's list and theirs, plus a callback that picks a side for each conflict. The
 * data rows give the expected results and question counts. The save tests put files on disk with
 * putBytes, run SaveMemos with scripted message boxes and a fixed time, then load the file back to
 * check it.
 */
#include "memo_cases.h"
#include "memo_fixtures.h"
#include "tests/support/suites.h"

#include "memo/core/memo_editing.h"
#include "memo/core/memo_file.h"
#include "memo/core/memo_merge.h"
#include "memo/core/memo_save.h"

#include "platform/core/file_writer.h"
#include "tests/support/file_bytes.h"
#include "tests/support/scripted_messages.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

#include <functional>
#include <utility>

using namespace memo;
using namespace memo_test;
using namespace Qt::Literals::StringLiterals;

namespace {

// Fixed save time, so backup names are predictable: 2026-12-11 10:00:00 gives the suffix
// .20261211-100000.bak.
const QDateTime Now(QDate(2026, 12, 11), QTime(10, 0));

// Message boxes answered by their first button, the first of them open while the other
// program saves the file.
class SavesWhileAsking : public platform::Messages {
public:
    platform::ScriptedMessages dialogs;
    // Writes the file as the other program would; each test sets it.
    std::function<void()> whileOpen;

    platform::Answer message(const QString& text, platform::Buttons buttons, const QString& title,
                             platform::Icon icon) override {
        // std::exchange empties whileOpen before running it, so the other program's save happens
        // only while the first box is open and later boxes see no save.
        if (const std::function<void()> save = std::exchange(whileOpen, {}))
            save();
        // The answer comes from the scripted messages, which also record each box shown.
        return dialogs.message(text, buttons, title, icon);
    }
};

// Names of the backup copies in the folder, used to count how many copies the saves made.
QStringList backups(const QString& folder) {
    return QDir(folder).entryList({u"*.bak"_s}, QDir::Files);
}

} // namespace

class TestMemoMerge : public QObject {
    Q_OBJECT

    QTemporaryDir dir;
    QString path() const { return dir.filePath(u"TABSLIP.DEF"_s); }

private slots:
    // Runs after every test function and row, so no file or .bak from one case is seen by the
    // next.
    void cleanup() {
        for (const QString& name : QDir(dir.path()).entryList(QDir::Files))
            QFile::remove(dir.filePath(name));
    }

    void mergesBothSides_data() {
        QTest::addColumn<QStringList>("read");
        QTest::addColumn<QStringList>("mine");
        QTest::addColumn<QStringList>("theirs");
        QTest::addColumn<QString>("answers"); // one letter a question: Y keeps mine, N theirs
        QTest::addColumn<QStringList>("merged");
        QTest::addColumn<int>("asked");
        const auto row = [](const char* name, const char* read, const char* mine,
                            const char* theirs, const char* answers, const char* merged,
                            int asked) {
            const auto list = [](const char* specs) {
                return QString::fromUtf8(specs).split(u' ', Qt::SkipEmptyParts);
            };
            QTest::newRow(name) << list(read) << list(mine) << list(theirs)
                                << QString::fromUtf8(answers) << list(merged) << asked;
        };
        // Both sides added: their T comes before my M, and nothing is asked.
        row("both added", "A B", "1:A 2:B 0:M", "A B T", "", "A B T M", 0);
        // Their file equals the read list, so my reordering and addition are taken as they stand.
        row("file unchanged: mine as it is", "A B C", "3:C 0:N 1:A", "A B C", "", "C N A", 0);
        // Their removal of A and my addition of M both apply without a question.
        row("they removed, I added", "A B", "1:A 2:B 0:M", "B", "", "B M", 0);
        row("I removed, they added", "A B", "2:B", "A B T", "", "B T", 0);
        // Only their side changed A's date, so their date is taken unasked.
        row("their new date taken", "A@2026-12-24-9 B", "1:A@2026-12-24-9 2:B", "B A@2027-1-1-0",
            "", "A@2027-1-1-0 B", 0);
        row("my change applied on theirs", "A B", "1:X 2:B", "A B T", "", "X B T", 0);
        // Both changed A's date differently: one question, and Y keeps mine.
        row("both changed one memo: mine kept", "A@2026-12-24-9", "1:A@2026-12-25-9",
            "A@2026-12-31-9", "Y", "A@2026-12-25-9", 1);
        row("both changed one memo: theirs kept", "A@2026-12-24-9 B", "1:A@2026-12-25-9 2:B",
            "A@2026-12-31-9 B", "N", "A@2026-12-31-9 B", 1);
        // Identical changes on both sides are no conflict.
        row("both changed alike: nothing asked", "A", "1:A@2027-1-1-0", "A@2027-1-1-0", "",
            "A@2027-1-1-0", 0);
        row("their removal, my change: kept", "A B", "1:X 2:B", "B", "Y", "X B", 1);
        row("their removal, my change: removed", "A B@2027-1-1-0", "1:A@2027-1-2-0 2:B@2027-1-1-0",
            "B@2027-1-1-0", "N", "B@2027-1-1-0", 1);
        // My removal gives way to their date change, unasked.
        row("their change outlives my removal", "A@2026-12-24-9 B", "2:B", "A@2026-12-24-10 B", "",
            "A@2026-12-24-10 B", 0);
        // A memo whose text changed is known by its place between the same neighbours.
        row("both changed the text: mine kept", "A B C", "1:A 2:X 3:C", "A Z C", "Y", "A X C", 1);
        row("their new text, my new date: theirs kept", "A", "1:A@2027-1-1-0", "Z", "N", "Z", 1);
        row("their new text only", "A B", "1:A 2:B", "A Z", "", "A Z", 0);
        // My removal of B loses to their new text Z, as it does to a date change.
        row("their new text, my removal", "A B", "1:A", "A Z", "", "A Z", 0);
        // Where memos were added or removed beside it, the place says nothing.
        row("they inserted beside their change", "A B C", "1:A 2:B@2027-1-1-0 3:C", "A X Y C", "N",
            "A X Y C", 1);
        row("twin memos, one removed here", "A A", "1:A", "A A T", "", "A T", 0);
    }
    void mergesBothSides() {
        QFETCH(QStringList, read);
        QFETCH(QStringList, mine);
        QFETCH(QStringList, theirs);
        QFETCH(QString, answers);
        QList<MemoConflict> asked;
        // Records each conflict and answers it with the letter at its position in answers.
        const auto choose = [&](const MemoConflict& conflict) {
            asked << conflict;
            return answers.at(asked.size() - 1) == u'Y' ? KeepSide::Mine : KeepSide::Theirs;
        };
        const std::vector<MemoEntry> merged =
            mergeMemos(readList(read), mineList(mine), readList(theirs), choose);
        QTEST(specsOf(merged), "merged");
        QTEST(int(asked.size()), "asked");
    }

    // Field by field, a side's change from read wins: WanderOn from mine, StayOnTop from theirs;
    // CycleTicks changed on both, and mine's 100 wins over their 60; DeadlineOn, changed by
    // neither, stays as read.
    void optionsTakeEachSidesChanges() {
        MemoOptions read;
        MemoOptions mine = read;
        mine.WanderOn = 1;
        mine.CycleTicks = 100;
        MemoOptions theirs = read;
        theirs.StayOnTop = -1;
        theirs.CycleTicks = 60;
        const MemoOptions merged = mergeOptions(read, mine, theirs);
        QCOMPARE(merged.WanderOn, qint16(1));
        QCOMPARE(merged.StayOnTop, qint16(-1));
        QCOMPARE(merged.CycleTicks, qint16(100));
        QCOMPARE(merged.DeadlineOn, read.DeadlineOn);
    }

    // Each damaged file is kept byte for byte before the first save over it, and the user
    // told once; blank lines after the last memo are no damage.
    void damagedFileIsKeptOnce_data() {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<bool>("damaged");
        // Head bytes that come before any memo, shared by every row.
        const QByteArray head = "1080\r\n1500\r\n-1\r\n-1\r\n1\r\n40\r\n-1\r\n";
        QByteArray many = head;
        // 51 memo records, one more than the 50 a file may hold.
        for (int i = 0; i < 51; ++i)
            many += "m\r\n0\r\n0\r\n0\r\n0\r\n-1\r\n";
        QTest::newRow("51 memos") << many << true;
        QTest::newRow("cut inside a character") << head + "\x89\xef\x8b" << true;
        QTest::newRow("year in full-width digits")
            << head + "a\r\n\x82\x51\x82\x4f\x82\x51\x82\x55\r\n12\r\n24\r\n9\r\n-1\r\n"
            << true;
        QTest::newRow("hour written with 時")
            << head + "a\r\n2026\r\n12\r\n24\r\n9\x8e\x9e\r\n-1\r\n"
            << true;
        // A trailing blank line alone is no damage: no copy and no message.
        QTest::newRow("blank line at the end") << head + "a\r\n0\r\n0\r\n0\r\n0\r\n-1\r\n\r\n"
                                               << false;
    }
    void damagedFileIsKeptOnce() {
        QFETCH(QByteArray, bytes);
        QFETCH(bool, damaged);
        putBytes(path(), bytes);
        MemoState state;
        // The loaded list and options also become the read side, so only the added memo counts as
        // changed here.
        LoadMemoFile(VeldorMemo, path(), state.List, state.Options);
        state.ReadList = state.List;
        state.ReadOptions = state.Options;
        const int before = state.List.MemoCount;
        AddMemo(state.List, 1, undated(u"new"_s));
        platform::ScriptedMessages dialogs;

        QVERIFY(SaveMemos(VeldorMemo, path(), 1080, 1500, u"2", state, dialogs, Now).ok);
        // The expected copy is the file path plus the time stamp taken from Now.
        const QString copy = path() + u".20261211-100000.bak"_s;
        if (damaged) {
            // Exactly one .bak, holding the damaged bytes unchanged.
            QCOMPARE(backups(dir.path()), QStringList{QFileInfo(copy).fileName()});
            QCOMPARE(fileBytes(copy), bytes);
            QCOMPARE(dialogs.asked.size(), 1);
            QCOMPARE(dialogs.asked[0].title, u"メッセージ"_s);
            // The one message names both the file and its copy.
            QVERIFY2(dialogs.asked[0].text.contains(path()) && dialogs.asked[0].text.contains(copy),
                     qPrintable(dialogs.asked[0].text));
        } else {
            QCOMPARE(backups(dir.path()), QStringList());
            QVERIFY(dialogs.asked.isEmpty());
        }
        MemoList saved;
        MemoOptions options;
        // The save replaced the file with one that loads whole, holding the memos read plus the
        // new one.
        QCOMPARE(LoadMemoFile(VeldorMemo, path(), saved, options).status,
                 platform::ReadStatus::Whole);
        QCOMPARE(int(saved.MemoCount), before + 1);

        // A second save, now over a whole file, makes no further copy and no further message.
        AddMemo(state.List, 1, undated(u"newer"_s));
        QVERIFY(SaveMemos(VeldorMemo, path(), 1080, 1500, u"2", state, dialogs, Now).ok);
        QCOMPARE(backups(dir.path()).size(), damaged ? 1 : 0);
        QCOMPARE(dialogs.asked.size(), damaged ? 1 : 0);
    }

    // A failed save after the copy does not copy or tell again at the next try.
    void failedSaveKeepsTheCopyOnce() {
        putBytes(path(), "1\r\n");
        MemoState state;
        AddMemo(state.List, 1, undated(u"絵😀"_s));
        platform::ScriptedMessages dialogs;
        // Two failed tries in a row: the counts below show one copy and one message across both,
        // and the file bytes stay as they were.
        QVERIFY(!SaveMemos(VeldorMemo, path(), 0, 0, u"2", state, dialogs, Now).ok);
        QVERIFY(!SaveMemos(VeldorMemo, path(), 0, 0, u"2", state, dialogs, Now).ok);
        QCOMPARE(backups(dir.path()).size(), 1);
        QCOMPARE(dialogs.asked.size(), 1);
        QCOMPARE(fileBytes(path()), QByteArray("1\r\n"));
    }

    void anotherProgramsSaveIsMerged() {
        putBytes(path(), fileOf(listOf({undated(u"A"_s)})));
        MemoState state;
        LoadMemoFile(TabslipMemo, path(), state.List, state.Options);
        state.ReadList = state.List;
        state.ReadOptions = state.Options;
        AddMemo(state.List, 1, undated(u"mine"_s));
        MemoOptions theirOptions;
        theirOptions.WanderOn = 1;
        // After this program read the file, the other program adds memo theirs and turns WanderOn
        // on.
        putBytes(path(), fileOf(listOf({undated(u"A"_s), undated(u"theirs"_s)}), theirOptions));
        platform::ScriptedMessages dialogs;

        QVERIFY(SaveMemos(TabslipMemo, path(), 960, 1068, u"2", state, dialogs, Now).ok);
        MemoList saved;
        MemoOptions options;
        LoadMemoFile(TabslipMemo, path(), saved, options);
        // Their addition comes before mine, and state.List is updated to match what was written.
        QCOMPARE(memoTexts(saved), (QStringList{u"A"_s, u"theirs"_s, u"mine"_s}));
        QCOMPARE(memoTexts(state.List), memoTexts(saved));
        QCOMPARE(options.WanderOn, qint16(1));
        QVERIFY(dialogs.asked.isEmpty());
    }

    // The other program saves while the question or the notice of a damaged file is open:
    // its memo C is merged too, and nothing answered is asked again.
    void saveDuringAQuestionIsMerged_data() {
        QTest::addColumn<QByteArray>("read");
        QTest::addColumn<QStringList>("mine");
        QTest::addColumn<QByteArray>("theirs"); // saved before this program's save began
        QTest::addColumn<QByteArray>("during"); // saved while the first box was open
        QTest::addColumn<QStringList>("saved");
        QTest::addColumn<QString>("question"); // a part of the one box shown
        const auto file = [](const QStringList& specs) { return fileOf(readList(specs)); };
        // Their date for A conflicts with mine; while the question is open they add C, and the
        // saved file keeps my A plus B and C.
        QTest::newRow("both changed one memo")
            << file({u"A@2026-12-24-9"_s, u"B"_s}) << QStringList{u"1:A@2026-12-25-9"_s, u"2:B"_s}
            << file({u"A@2026-12-31-9"_s, u"B"_s}) << file({u"A@2026-12-31-9"_s, u"B"_s, u"C"_s})
            << QStringList{u"A@2026-12-25-9"_s, u"B"_s, u"C"_s} << u"でも変更されて"_s;
        QTest::newRow("removed there, changed here")
            << file({u"A"_s, u"B"_s}) << QStringList{u"1:A@2027-1-1-0"_s, u"2:B"_s}
            << file({u"B"_s}) << file({u"B"_s, u"C"_s})
            << QStringList{u"A@2027-1-1-0"_s, u"B"_s, u"C"_s} << u"削除されて"_s;
        // The read file is damaged; C, written while the backup notice is open, is merged in
        // before mine.
        QTest::newRow("damaged file")
            << QByteArray("1\r\n") << QStringList{u"0:mine"_s} << QByteArray("1\r\n")
            << file({u"C"_s}) << QStringList{u"C"_s, u"mine"_s} << u".bak"_s;
    }
    void saveDuringAQuestionIsMerged() {
        QFETCH(QByteArray, read);
        QFETCH(QStringList, mine);
        QFETCH(QByteArray, theirs);
        QFETCH(QByteArray, during);
        QFETCH(QString, question);
        putBytes(path(), read);
        MemoState state;
        // Only the read side comes from this first file; mine comes from specs, and theirs is
        // written over it afterwards.
        LoadMemoFile(VeldorMemo, path(), state.ReadList, state.ReadOptions);
        state.List = mineList(mine);
        state.Options = state.ReadOptions;
        putBytes(path(), theirs);
        SavesWhileAsking messages;
        // The first message box writes the during bytes, as another program saving while it is
        // open.
        messages.whileOpen = [&] { putBytes(path(), during); };

        QVERIFY(SaveMemos(VeldorMemo, path(), 1080, 1500, u"2", state, messages, Now).ok);
        MemoList saved;
        MemoOptions options;
        LoadMemoFile(VeldorMemo, path(), saved, options);
        QTEST(specsOf(saved), "saved");
        QCOMPARE(specsOf(state.List), specsOf(saved));
        // Exactly one box: reading the file again after the box raised no repeated question.
        QCOMPARE(messages.dialogs.asked.size(), 1);
        QVERIFY2(messages.dialogs.asked[0].text.contains(question),
                 qPrintable(messages.dialogs.asked[0].text));
    }

    // Nothing is dropped to stay within 50 memos: the save is refused and says how many.
    void moreThanFiftyTogetherIsRefused() {
        // 48 memos as read; mine adds two and theirs adds two, together 52.
        putBytes(path(), fileOf(numberedList(48)));
        MemoState state;
        LoadMemoFile(VeldorMemo, path(), state.List, state.Options);
        state.ReadList = state.List;
        state.ReadOptions = state.Options;
        AddMemo(state.List, 48, undated(u"mine 1"_s));
        AddMemo(state.List, 49, undated(u"mine 2"_s));
        MemoList theirs = numberedList(48);
        AddMemo(theirs, 48, undated(u"theirs 1"_s));
        AddMemo(theirs, 49, undated(u"theirs 2"_s));
        const QByteArray before = fileOf(theirs);
        putBytes(path(), before);
        platform::ScriptedMessages dialogs;
        const platform::WriteResult result =
            SaveMemos(VeldorMemo, path(), 0, 0, u"2", state, dialogs, Now);
        QVERIFY(!result.ok);
        // The refusal states the 52 memos the merge would hold.
        QVERIFY2(result.error.contains(u"52"_s), qPrintable(result.error));
        QCOMPARE(fileBytes(path()), before);
        // The file on disk is left as theirs, and this program's list keeps its 50, none of theirs
        // taken in.
        QCOMPARE(state.List.MemoCount, qint16(50));
    }
};

REGISTER_SUITE(TestMemoMerge);
#include "test_memo_merge.moc"
