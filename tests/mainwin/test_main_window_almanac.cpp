#include "mainwin/widgets/main_window.h"
#include "tests/mainwin/started_main_window.h"
#include "tests/support/file_bytes.h"
#include "tests/support/suites.h"
#include "tests/support/tool_tips.h"

#include "core/almanac_choice.h"
#include "core/calendar.h"
#include "platform/widgets/picture_view.h"
#include "views/widgets/mini_calendar.h"
#include "views/widgets/mini_month_layer.h"

#include <QContextMenuEvent>
#include <QDir>
#include <QFile>
#include <QTest>

using testing::settingsWith;
using testing::Started;
using testing::tipAt;

namespace {

// The diary and the schedule list checked, so that a day's click opens the diary.
QStringList diaryAndList() {
    return settingsWith({{31, QStringLiteral("Y")}, {32, QStringLiteral("Y")}});
}

QString scheduleLine(const Started& s, int day) {
    return s.h.windows->find<views::Form7>()->List1->item(day - 1)->text();
}

// Where the mini calendar draws a day of the month it shows, in its picture's coordinates.
QPoint miniDay(const views::Form11& mini, int day) {
    const views::MiniDrawing& drawing = *mini.MonthLayer->drawing();
    const int first = core::firstWeekdayOf(2026, 12);
    const views::MiniGeometry at =
        views::miniGeometry(mini.MonthLayer->width(), drawing.originDivisor);
    return at.cellRect(core::cellOfDay(day, first)).center().toPoint();
}

// Where the yearly calendar writes a day of December, in its window's pixels.
QPoint yearlyDecemberDay(const views::Form12& yearly, int day) {
    const int cell = core::cellOfDay(day, core::firstWeekdayOf(2026, 12));
    const QPointF twips(6800 + 270 * core::columnOfCell(cell) + 135,
                        4200 + 500 + 220 * core::rowOfCell(cell) + 110);
    const QRect area = yearly.clientRect();
    return QPoint(qRound(twips.x() * area.width() / yearly.clientWidthTwips()),
                  qRound(twips.y() * area.height() / yearly.clientHeightTwips()));
}

const QString Tip23 = QStringLiteral("天皇誕生日\n旧暦 11月15日\n六曜 先勝");
const QString Tip22 = QStringLiteral("旧暦 11月14日\n六曜 赤口\n節気 冬至 5:50");
const QString Tip7 = QStringLiteral("旧暦 10月29日\n六曜 友引\n節気 大雪 11:52");

} // namespace

class TestForm1Almanac : public QObject {
    Q_OBJECT
private slots:
    // December 2026 with every view open: the item turns the almanac on in each at once, and
    // off again.
    void itemTogglesEveryOpenView() {
        Started s(QDate(2026, 12, 11), diaryAndList());
        s.form->SSCommand[6]->Click();
        s.form->SSCommand[5]->Click();
        QTest::mouseClick(s.cellOfDay(23), Qt::LeftButton);
        auto* diary = s.h.windows->find<views::Form3>();
        auto* yearly = s.h.windows->find<views::Form12>();
        auto* mini = s.h.windows->find<views::Form11>();
        QVERIFY(diary && yearly && mini && s.h.windows->isLoaded<views::Form7>());
        const QString ini = s.h.path(core::ProgramSettingsFileName);

        s.form->holidayMenu();
        QVERIFY(!s.form->mnuAlmanac->isChecked());
        QCOMPARE(s.form->mnuAlmanac->text(), QStringLiteral("暦注を表示"));
        s.form->mnuAlmanac->trigger();
        QVERIFY(s.h.state.Choices.almanacShown());
        QVERIFY(core::readAlmanacShown(ini));
        QCOMPARE(diary->caption(), QStringLiteral("日記　旧暦 11月15日 先勝"));
        QCOMPARE(scheduleLine(s, 7), QStringLiteral("  7 ｜ 月 ｜  ｜ 友引 大雪"));
        QCOMPARE(scheduleLine(s, 22), QStringLiteral(" 22 ｜ 火 ｜  ｜ 赤口 冬至"));
        QCOMPARE(tipAt(s.cellOfDay(23)), Tip23);
        QCOMPARE(tipAt(mini->Image1, miniDay(*mini, 22)), Tip22);
        QCOMPARE(tipAt(yearly, yearlyDecemberDay(*yearly, 7)), Tip7);
        QCOMPARE(tipAt(s.form->SSPanel1[1]), QString()); // no day in the first cell

        s.form->mnuAlmanac->trigger();
        QVERIFY(!s.h.state.Choices.almanacShown());
        QCOMPARE(fileBytes(ini), QByteArray("[Almanac]\nShow=false\n"));
        QCOMPARE(diary->caption(), QStringLiteral("日記"));
        QCOMPARE(scheduleLine(s, 7), QStringLiteral("  7 ｜ 月 ｜ "));
        QCOMPARE(tipAt(s.cellOfDay(23)), QString());
        QCOMPARE(tipAt(mini->Image1, miniDay(*mini, 22)), QString());
        QCOMPARE(tipAt(yearly, yearlyDecemberDay(*yearly, 7)), QString());
        QVERIFY(s.h.dialogs.asked.isEmpty());
    }

    // The month over the picture names its own days, also after the side grid moved on.
    void overlayTips() {
        Started s(QDate(2026, 12, 11));
        s.h.state.Choices.setAlmanacShown(true);
        s.form->SSCheck[7]->setValue(true); // "最大": the month over the picture
        s.form->SSCheck[3]->setValue(true); // "停止": the side grid keeps December
        s.form->VScroll2->setValue(11);
        const int december = core::firstWeekdayOf(2026, 12);
        QCOMPARE(tipAt(s.form->Label1[core::cellOfDay(22, december)]), Tip22);
        QCOMPARE(tipAt(s.form->SSPanel1[core::cellOfDay(23, december)]), Tip23);
    }

    // Read at start-up: the item shows it, and the schedule list opened by a restored check
    // box shows the almanac from its first filling.
    void choiceReadAtStartUp() {
        Started s(QDate(2026, 12, 11), diaryAndList(), [](testing::Harness& h) {
            QVERIFY(core::writeAlmanacShown(h.path(core::ProgramSettingsFileName), true).ok);
        });
        QVERIFY(s.h.state.Choices.almanacShown());
        QCOMPARE(scheduleLine(s, 1), QStringLiteral("  1 ｜ 火 ｜  ｜ 友引"));
        s.form->show();
        QContextMenuEvent e(QContextMenuEvent::Mouse, QPoint(1, 1),
                            s.form->mapToGlobal(QPoint(1, 1)));
        QCoreApplication::sendEvent(s.form->SSPanel50, &e);
        QVERIFY(s.form->mnuAlmanac->isChecked());
        s.form->mnuHoliday->hide();
    }

    // A user who never turns the almanac on finds VELDOR.INI as it was, or still absent, and
    // no tooltip anywhere.
    void offChangesNothing_data() {
        QTest::addColumn<QByteArray>("ini");
        QTest::newRow("no file") << QByteArray("<missing>");
        QTest::newRow("holiday choice")
            << QByteArray("; mine\r\n[Holidays]\r\nCurrentLaw=true\r\n");
    }
    void offChangesNothing() {
        QFETCH(QByteArray, ini);
        Started s(QDate(2026, 12, 11), diaryAndList(), [&ini](testing::Harness& h) {
            if (ini != "<missing>") {
                QFile file(h.path(core::ProgramSettingsFileName));
                QVERIFY(file.open(QIODevice::WriteOnly));
                file.write(ini);
            }
        });
        s.form->SSCommand[6]->Click();
        QTest::mouseClick(s.cellOfDay(7), Qt::LeftButton);
        QCOMPARE(s.h.windows->find<views::Form3>()->caption(), QStringLiteral("日記"));
        QCOMPARE(tipAt(s.cellOfDay(7)), QString());
        QCOMPARE(tipAt(s.h.windows->find<views::Form12>()), QString());
        QCOMPARE(scheduleLine(s, 7), QStringLiteral("  7 ｜ 月 ｜ "));
        QCOMPARE(fileBytes(s.h.path(core::ProgramSettingsFileName)), ini);
    }

    // The choice is in force for this run even when it cannot be kept, and the user is told.
    void unsavedChoiceIsReported() {
        Started s(QDate(2026, 12, 11));
        QVERIFY(QDir(s.h.current.path()).mkdir(core::ProgramSettingsFileName));
        s.form->holidayMenu();
        s.form->mnuAlmanac->trigger();
        QVERIFY(s.h.state.Choices.almanacShown());
        QCOMPARE(tipAt(s.cellOfDay(23)), Tip23);
        QCOMPARE(s.h.dialogs.asked.size(), 1);
        QCOMPARE(s.h.dialogs.asked[0].title, QStringLiteral("エラー"));
    }
};

REGISTER_SUITE(TestForm1Almanac);
#include "test_main_window_almanac.moc"
