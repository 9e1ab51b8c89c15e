#include "core/calendar.h"
#include "core/diary_file.h"
#include "tests/support/harness.h"
#include "views/widgets/diary_window.h"
#include "views/widgets/schedule_list.h"
#include "views/widgets/yearly_calendar.h"

#include <QApplication>
#include <QDir>
#include <QTextStream>

namespace {

// The state the main window leaves for 11 December 2026, with a diary entry on the 11th
// and one on the 23rd (a holiday).
void showDecember2026(testing::Harness& h) {
    for (int i = 1; i <= 7; ++i)
        h.state.WeekdayNames[size_t(i)] = QString::fromUtf16(core::WeekdayCaptions[size_t(i - 1)]);
    h.state.ViewYear = 2026;
    h.state.ViewMonth = 12;
    h.state.FirstWeekday = core::firstWeekdayOf(2026, 12);
    h.state.DaysInMonth = core::monthLength(2026, 12);
    h.state.DiaryTexts[11] = QStringLiteral("午前　歯医者\r\n午後　図書館へ本を返す");
    h.state.DiaryTexts[23] = QStringLiteral("年賀状を出す");
    core::SaveMonthDiary(h.state);
    h.state.SelectedCell = qint16(core::cellOfDay(11, h.state.FirstWeekday));
}

void saveShot(QWidget& window, const QString& outDir, const QString& name) {
    window.show();
    QApplication::processEvents();
    const QString file = QDir(outDir).filePath(name + QStringLiteral(".png"));
    window.grab().save(file);
    QTextStream(stdout) << file << Qt::endl;
}

} // namespace

// The diary window on 11 December 2026 with a two-line text, the schedule list of that
// month with its diary texts and holidays, and the yearly calendar of 2026; then the schedule
// list with the almanac.
void renderViews(const QString& outDir) {
    testing::Harness h;
    showDecember2026(h);
    h.windows->define<views::Form3>(
        [&] { return new views::Form3(h.state, h.services, *h.windows); });
    h.windows->define<views::Form7>([&] { return new views::Form7(h.state); });
    saveShot(*h.windows->load<views::Form3>(), outDir, QStringLiteral("form3_2026_12_11"));
    saveShot(*h.windows->load<views::Form7>(), outDir, QStringLiteral("form7_2026_12"));
    h.windows->define<views::Form12>(
        [&] { return new views::Form12(h.state, h.services, *h.windows); });
    saveShot(*h.windows->load<views::Form12>(), outDir, QStringLiteral("form12_2026"));
    // The list again with the almanac shown, as the main window's "暦注を表示" turns it on.
    h.state.Choices.setAlmanacShown(true);
    saveShot(*h.windows->find<views::Form7>(), outDir, QStringLiteral("form7_2026_12_almanac"));
}
