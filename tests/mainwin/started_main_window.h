#pragma once

#include "mainwin/widgets/main_window.h"
#include "tests/support/harness.h"

#include "memo/core/memo_program.h"
#include "memo/widgets/memo_editor.h"
#include "memo/widgets/memo_window.h"
#include "platform/core/drives.h"
#include "platform/core/textfile.h"
#include "views/widgets/diary_window.h"
#include "views/widgets/mini_calendar.h"
#include "views/widgets/schedule_list.h"
#include "views/widgets/settings_dialog.h"
#include "views/widgets/yearly_calendar.h"

#include <QImage>

#include <functional>

namespace testing {

// The main window started on a given day, with an optional settings file; counts the
// paintings of its side grid.
struct Started {
    Harness h;
    memo::MemoState memos;
    platform::DriveTable drives{{{'A', h.current.path() + QLatin1Char('/')}}};
    int paintings = 0;
    mainwin::Form1* form = nullptr;

    // `prepare` sets up files and scripted answers before the window starts.
    explicit Started(QDate today, const QStringList& settings = {},
                     const std::function<void(Harness&)>& prepare = {}) {
        h.clock.set(QDateTime(today, QTime(10, 0)));
        if (prepare) {
            prepare(h);
        }
        if (!settings.isEmpty()) {
            platform::writeLines(h.path(QStringLiteral("VELDOR.DEF")), settings);
        }
        h.windows->define<mainwin::Form1>([this] {
            auto* f = new mainwin::Form1(h.state, h.services, *h.windows);
            QObject::connect(f, &mainwin::Form1::SideGridPainted, [this] { ++paintings; });
            return f;
        });
        h.windows->define<views::Form3>(
            [this] { return new views::Form3(h.state, h.services, *h.windows); });
        h.windows->define<views::Form7>([this] { return new views::Form7(h.state); });
        h.windows->define<views::Form12>(
            [this] { return new views::Form12(h.state, h.services, *h.windows); });
        h.windows->define<views::Form2>([this] {
            return new views::Form2(h.state, h.services, *h.windows,
                                    *h.windows->find<mainwin::Form1>(), drives);
        });
        h.windows->define<views::Form11>([this] {
            auto* f = new views::Form11(h.state, h.services, *h.windows);
            QObject::connect(f, &views::Form11::OpenMainWindow, f,
                             [this] { h.windows->show<mainwin::Form1>(); });
            return f;
        });
        h.windows->define<memo::MemoWindow>([this] {
            return new memo::MemoWindow(memo::VeldorMemo, memos, h.services, *h.windows);
        });
        h.windows->define<memo::MemoEditor>([this] {
            return new memo::MemoEditor(memo::VeldorMemo, memos, h.services, *h.windows);
        });
        form = h.windows->load<mainwin::Form1>();
    }
    ~Started() { h.windows.reset(); } // the windows go before the memos they show

    platform::SSPanel* cellOfDay(int day) const {
        return form->SSPanel1[day + h.state.FirstWeekday - 1];
    }
};

// A settings file of 36 lines: mode 1, no paths, every box unchecked, but for the given
// lines (1-based).
inline QStringList settingsWith(std::initializer_list<std::pair<int, QString>> lines) {
    QStringList file(36, QStringLiteral("N"));
    file[0] = QStringLiteral("1");
    for (int i = 1; i <= 21; ++i) {
        file[i] = QString();
    }
    for (const auto& [line, value] : lines) {
        file[line - 1] = value;
    }
    return file;
}
inline QStringList settingsWith(int line, const QString& value) {
    return settingsWith({{line, value}});
}

// A plain picture of the given size in pixels, written as a file of the given name.
inline QString writePicture(const Harness& h, const QString& name, QSize size,
                            QColor color = Qt::darkCyan) {
    QImage image(size, QImage::Format_RGB32);
    image.fill(color);
    const QString path = h.path(name);
    image.save(path);
    return path;
}

} // namespace testing
