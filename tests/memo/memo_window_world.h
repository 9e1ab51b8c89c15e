#pragma once

#include "memo_fixtures.h"

#include "memo/core/memo_file.h"
#include "memo/core/memo_location.h"
#include "memo/widgets/memo_editor.h"
#include "memo/widgets/memo_window.h"

#include "platform/core/file_writer.h"
#include "platform/core/textfile.h"
#include "tests/support/harness.h"

#include <QApplication>

namespace memo_test {

// The memo window and the editor of one program in a fresh test world. The memo file lives in
// the test's own current directory, also for the memo program.
struct MemoWorld {
    testing::Harness h;
    platform::FakeScreen& screen = h.screen;
    memo::MemoProgram program;
    memo::MemoState memos;

    explicit MemoWorld(const memo::MemoProgram& base) : program(base) {
        program.fileLocation = memo::MemoFileLocation::CurrentDirectory;
        h.windows->define<memo::MemoWindow>(
            [this] { return new memo::MemoWindow(program, memos, h.services, *h.windows); });
        h.windows->define<memo::MemoEditor>(
            [this] { return new memo::MemoEditor(program, memos, h.services, *h.windows); });
    }

    QString filePath() const { return memo::memoFilePath(program); }

    void writeFile(const memo::MemoList& list, const memo::MemoOptions& options, int left = 1500,
                   int top = 2250) const {
        const platform::WriteResult written =
            platform::writeLines(filePath(), memo::memoFileLines(left, top, options, list));
        if (!written.ok)
            qFatal("cannot write the memo file: %s", qPrintable(written.error));
    }

    memo::MemoOptions options() const { return memo::defaultMemoOptions(program); }

    memo::MemoWindow* openPopup() {
        memo::MemoWindow* window = h.windows->show<memo::MemoWindow>();
        QApplication::processEvents();
        return window;
    }

    // Opens the editor the way the pop-up's double-click and the settings switch do.
    memo::MemoEditor* openEditor() {
        memo::MemoEditor* editor = h.windows->show<memo::MemoEditor>();
        editor->FillMemoList();
        return editor;
    }

    template <class W> W* control(QWidget* window, const char* name) const {
        return window->findChild<W*>(QString::fromLatin1(name));
    }
};

inline const memo::MemoProgram& programNamed(const QString& name) {
    return name == QStringLiteral("Tabslip") ? memo::TabslipMemo : memo::VeldorMemo;
}

} // namespace memo_test
