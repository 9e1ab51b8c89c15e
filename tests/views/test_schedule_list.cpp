#include "platform/widgets/fonts.h"
#include "tests/support/suites.h"
#include "views/widgets/schedule_list.h"

#include "month_world.h"

#include <QTest>

using views::Form7;

namespace {

// The schedule list of a shown month, loaded the way the main window's "月間" box does it.
struct Schedule {
    testing::Harness h;

    Schedule(int year, int month) {
        testing::showMonth(h.state, year, month);
        h.windows->define<Form7>([this] { return new Form7(h.state); });
    }
    QStringList lines() const {
        QStringList all;
        const QListWidget* list = h.windows->find<Form7>()->List1;
        for (int i = 0; i < list->count(); ++i)
            all.append(list->item(i)->text());
        return all;
    }
};

} // namespace

class TestForm7 : public QObject {
    Q_OBJECT
private slots:
    // The faces the windows ask for, mapped as the program maps them at start-up.
    void initTestCase() { platform::installFontSubstitutions(); }
    void layout() {
        Schedule s(2026, 12);
        Form7* w = s.h.windows->show<Form7>();
        QCOMPARE(w->caption(), QStringLiteral("月間予定表"));
        QCOMPARE(w->findChild<QListWidget*>(QStringLiteral("List1")), w->List1);
        QCOMPARE(w->minimumSize(), w->maximumSize());
        QVERIFY(!(w->windowFlags() & Qt::WindowMaximizeButtonHint));
        QVERIFY(!(w->windowFlags() & Qt::WindowMinimizeButtonHint));
        QCOMPARE(w->List1->palette().color(QPalette::Base), QColor(0xFF, 0xFF, 0xC0));
    }

    // Loading reads the month file: texts in the lines, marks reset to the file's state.
    void loadListsTheMonthWithItsDiary() {
        Schedule s(2026, 12);
        QVERIFY(testing::putFile(
            s.h.path(QStringLiteral("202612.CAL")),
            testing::monthFileBytes({QStringLiteral("@11"), QStringLiteral("買い物"),
                                     QStringLiteral("映画"), QStringLiteral("@23"),
                                     QStringLiteral("忘年会")})));
        s.h.state.DiaryMarks[5] = 0;
        Form7* w = s.h.windows->show<Form7>();
        const QStringList lines = s.lines();
        QCOMPARE(lines.size(), 31);
        QCOMPARE(lines[0], QStringLiteral("  1 ｜ 火 ｜ "));
        QCOMPARE(lines[10], QStringLiteral(" 11 ｜ 金 ｜ 買い物 / 映画"));
        QCOMPARE(lines[22], QStringLiteral(" 23 ｜ 水 ｜ 忘年会(天皇誕生日)"));
        QCOMPARE(w->List1->currentRow(), 0);
        QCOMPARE(s.h.state.DiaryTexts[11], QStringLiteral("買い物\r\n映画"));
        QCOMPARE(s.h.state.DiaryMarks[5], qint16(-1));
        QCOMPARE(s.h.state.DiaryMarks[23], qint16(1));
    }

    // The main window empties the list and refills it after a month change.
    void refillAfterMonthChange() {
        Schedule s(2026, 12);
        Form7* w = s.h.windows->show<Form7>();
        testing::showMonth(s.h.state, 2024, 2);
        w->List1->clear();
        w->EasySchedule();
        QCOMPARE(s.lines().size(), 29);
        QCOMPARE(s.lines()[28], QStringLiteral(" 29 ｜ 木 ｜ "));
        QCOMPARE(w->List1->currentRow(), 0);
    }

    // Restored at start-up before any month is shown: an empty list, no selection.
    void loadBeforeAnyMonth() {
        testing::Harness h;
        h.windows->define<Form7>([&h] { return new Form7(h.state); });
        Form7* w = h.windows->show<Form7>();
        QCOMPARE(w->List1->count(), 0);
        QCOMPARE(w->List1->currentRow(), -1);
    }
};

REGISTER_SUITE(TestForm7);

#include "test_schedule_list.moc"
