/*
 * Renders screen shots of the memo windows. Each shot builds a MemoShots, whose constructor writes
 * a memo file of the given entries and registers factories for the memo window and the editor. The
 * windows are then shown, grabbed and saved as PNG files under outDir, and each path is printed to
 * standard output.
 */
#include "memo/core/memo_file.h"
#include "memo/core/memo_location.h"
#include "memo/widgets/memo_editor.h"
#include "memo/widgets/memo_window.h"
#include "platform/core/textfile.h"
#include "tests/support/harness.h"

#include <QApplication>
#include <QDir>
#include <QTextStream>

namespace {

using memo::MemoEntry;

// The memo windows of one program over a memo file of the given memos, kept in the
// harness's own directory.
struct MemoShots {
    // The factory lambdas capture this, so a MemoShots must stay where it was built while its
    // windows exist; a copy would leave the lambdas pointing at the old object.
    testing::Harness h;
    memo::MemoProgram program;
    memo::MemoState memos;

    MemoShots(const memo::MemoProgram& base, const QList<MemoEntry>& entries) : program(base) {
        // The location is forced here, so memoFilePath does not depend on the location the base
        // program carries.
        program.fileLocation = memo::MemoFileLocation::CurrentDirectory;
        memo::MemoList list;
        for (const MemoEntry& entry : entries)
            memo::insertMemoAt(list, list.MemoCount + 1, entry);
        platform::writeLines(memo::memoFilePath(program),
                             memo::memoFileLines(program.defaultLeft, program.defaultTop,
                                                 memo::defaultMemoOptions(program), list));
        h.windows->define<memo::MemoWindow>(
            [this] { return new memo::MemoWindow(program, memos, h.services, *h.windows); });
        h.windows->define<memo::MemoEditor>(
            [this] { return new memo::MemoEditor(program, memos, h.services, *h.windows); });
    }
};

void saveShot(QWidget& window, const QString& outDir, const QString& name) {
    window.show();
    QApplication::processEvents();
    const QString file = QDir(outDir).filePath(name + QStringLiteral(".png"));
    window.grab().save(file);
    QTextStream(stdout) << file << Qt::endl;
}

QList<MemoEntry> someMemos() {
    return {{QStringLiteral("歯医者の予約"), 2026, 12, 14, 10, 1},
            {QStringLiteral("年賀状を三十日までに出す"), 2026, 12, 30, 0, -1},
            {QStringLiteral("図書館へ本を返す"), 0, 0, 0, 0, -1}};
}

void popup(const memo::MemoProgram& program, const QString& outDir, const MemoEntry& memo,
           const QString& name) {
    // Each pop-up gets a file holding only its one memo.
    MemoShots shots(program, {memo});
    saveShot(*shots.h.windows->show<memo::MemoWindow>(), outDir, name);
}

void editor(const memo::MemoProgram& program, const QString& outDir, const QString& name) {
    MemoShots shots(program, someMemos());
    // The memo window is shown first, then the editor, and the editor's list is filled explicitly
    // before the grab.
    shots.h.windows->show<memo::MemoWindow>();
    memo::MemoEditor* editor = shots.h.windows->show<memo::MemoEditor>();
    editor->FillMemoList();
    saveShot(*editor, outDir, name);
}

} // namespace

// The calendar program's pop-up with a short, important memo and with a long one, the memo
// program's window, and the editors of both programs over a few memos.
void renderMemoWindows(const QString& outDir) {
    popup(memo::VeldorMemo, outDir, {QStringLiteral("歯医者の予約"), 2026, 12, 14, 10, 1},
          QStringLiteral("form4_short"));
    popup(memo::TabslipMemo, outDir, {QStringLiteral("牛乳を買って帰る"), 0, 0, 0, 0, -1},
          QStringLiteral("tabslip_form1"));
    // A long text shows how the pop-up lays out a memo that does not fit on one line.
    popup(memo::VeldorMemo, outDir,
          {QStringLiteral("年賀状を三十日までに出す。宛名は住所録から印刷し、一言添えること"), 0, 0,
           0, 0, -1},
          QStringLiteral("form4_long"));
    editor(memo::VeldorMemo, outDir, QStringLiteral("form5_memos"));
    editor(memo::TabslipMemo, outDir, QStringLiteral("tabslip_form2_memos"));
}
