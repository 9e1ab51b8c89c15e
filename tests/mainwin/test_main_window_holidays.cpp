/*
 * Tests the main window's right-click menu: the holiday-rules choice, the almanac item and the
 * login-memo item. Each test starts a window for a fixed day, gets the menu through
 * `holidayMenu()` or a real context-menu event, and triggers items. It then checks the colours,
 * texts and lists of every open view, the settings file read back by core, the login entry's
 * bytes, and the dialogs the harness records.
 */
#include "mainwin/widgets/main_window.h"
#include "tests/mainwin/started_main_window.h"
#include "tests/support/suites.h"

#include "core/holiday_choice.h"
#include "platform/widgets/vbcolor_qt.h"
#include "views/widgets/yearly_page_qt.h"

#include <QContextMenuEvent>
#include <QDir>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QTest>

using testing::settingsWith;
using testing::Started;
namespace colors = platform::colors;
using core::HolidayRules;

namespace {

// A right-click in the middle of a widget, sent where the window system would send it.
bool menuOpensOn(Started& s, QWidget* w) {
    // Hiding the menu first makes its visibility afterwards depend only on this event; the tests
    // call `holidayMenu()` before they touch any item.
    s.form->holidayMenu()->hide();
    const QPoint at = w->rect().center();
    // The event carries the point both in the widget's own coordinates and in global coordinates,
    // as a real right-click would.
    QContextMenuEvent e(QContextMenuEvent::Mouse, at, w->mapToGlobal(at));
    QCoreApplication::sendEvent(w, &e);
    return s.form->mnuHoliday->isVisible();
}

// A file that cannot be opened reads as "<missing>", which `loginMemoItem` expects once our login
// entry has been removed.
QByteArray bytesOf(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<missing>");
}

// Parent folders are made first. The permissions are set after writing, so a launcher can be given
// execute rights while an entry keeps owner read and write.
void put(const QString& path, const QByteArray& bytes,
         QFile::Permissions permissions = QFile::ReadOwner | QFile::WriteOwner) {
    QVERIFY(QDir().mkpath(QFileInfo(path).absolutePath()));
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    QCOMPARE(file.write(bytes), bytes.size());
    QVERIFY(file.setPermissions(permissions));
}

// The login entry of a home folder of the test's own, the launcher in its bin/.
mainwin::AutostartPlace loginEntryIn(const QTemporaryDir& home) {
    return mainwin::autostartPlaceFor(home.path(), QString(), home.filePath(QStringLiteral("bin")));
}

// Reads the overlay label's text colour back as a `VbColor` to compare with the `colors`
// constants. In September 2026, which starts on a Tuesday (3), the 15th is `Label1[15 + 3 − 1]`,
// that is `Label1[17]`.
platform::VbColor overlayColour(const Started& s, int day) {
    const QWidget* label = s.form->Label1[day + s.h.state.FirstWeekday - 1];
    return platform::fromQColor(label->palette().color(QPalette::WindowText));
}

// The list has one line per day from the 1st, so a day's line is at `day − 1`.
QString scheduleLine(const Started& s, int day) {
    return s.h.windows->find<views::Form7>()->List1->item(day - 1)->text();
}

} // namespace

class TestForm1Holidays : public QObject {
    Q_OBJECT
private slots:
    void menuOnBackgroundDatePanelAndSideGridOnly() {
        Started s(QDate(2026, 9, 10));
        s.form->show();
        QVERIFY(!s.form->mnuHoliday); // made at the first right-click, not at start
        QVERIFY(menuOpensOn(s, s.form->SSPanel50));
        QVERIFY(menuOpensOn(s, s.form->SSPanel1[10]));
        QVERIFY(menuOpensOn(s, s.form->WeekdayPanel[1]));
        QVERIFY(!menuOpensOn(s, s.form->Image1));
        QVERIFY(!menuOpensOn(s, s.form->SSPanel51));
        QCOMPARE(
            s.form->mnuHoliday->actions(),
            QList<QAction*>({s.form->mnuCurrentLaw, s.form->mnuAlmanac, s.form->mnuLoginMemo}));
        QCOMPARE(s.form->mnuCurrentLaw->text(), QStringLiteral("祝日は現行の法律で表示"));
        QCOMPARE(s.form->mnuLoginMemo->text(), QStringLiteral("ログイン時にメモを表示"));
        QVERIFY(!s.form->mnuCurrentLaw->isChecked());
    }

    // September 2026: 15th a holiday of the table only; 21st and 22nd of the law only.
    void choiceRepaintsEveryOpenViewAndIsKept() {
        Started s(QDate(2026, 9, 10),
                  settingsWith({{31, QStringLiteral("Y")}, {32, QStringLiteral("Y")}}));
        // `VELDOR.DEF` is read before any change, to prove later that the choice goes only into
        // `ProgramSettingsFileName` and leaves this file unchanged.
        const QByteArray settingsFile = [&] {
            QFile f(s.h.path(QStringLiteral("VELDOR.DEF")));
            return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
        }();
        // `SSCommand[6]` and the click on the 22nd bring up the yearly view and the diary, so
        // every view is open when the choice changes.
        s.form->SSCommand[6]->Click();
        QTest::mouseClick(s.cellOfDay(22), Qt::LeftButton);
        auto* diary = s.h.windows->find<views::Form3>();
        auto* yearly = s.h.windows->find<views::Form12>();
        QVERIFY(diary && yearly && s.h.windows->isLoaded<views::Form7>());
        QCOMPARE(diary->Text2->text(), QString());

        s.form->holidayMenu();
        s.form->mnuCurrentLaw->trigger();
        QCOMPARE(s.h.state.Choices.holidays(), HolidayRules::CurrentLaw);
        QCOMPARE(s.cellOfDay(15)->foreColor(), colors::Black);
        QCOMPARE(s.cellOfDay(22)->foreColor(), colors::Red);
        QCOMPARE(overlayColour(s, 15), colors::Navy);
        QCOMPARE(overlayColour(s, 21), colors::Red);
        QCOMPARE(diary->Text2->text(), QStringLiteral("国民の休日"));
        QCOMPARE(scheduleLine(s, 22), QStringLiteral(" 22 ｜ 火 ｜ (国民の休日)"));
        QCOMPARE(scheduleLine(s, 15), QStringLiteral(" 15 ｜ 火 ｜ "));
        // The yearly view must hold exactly what `yearlyTexts` draws for the same year and rules,
        // so it is fully redrawn.
        QCOMPARE(yearly->drawing(),
                 views::yearlyTexts(2026, views::YearlyStyle::Screen, HolidayRules::CurrentLaw,
                                    views::screenInkWidth));
        QCOMPARE(core::readHolidayRules(s.h.path(core::ProgramSettingsFileName)),
                 HolidayRules::CurrentLaw);

        // A second trigger returns to `Rules2000`, the starting rules, and every view and the
        // saved file follow.
        s.form->mnuCurrentLaw->trigger();
        QCOMPARE(s.h.state.Choices.holidays(), HolidayRules::Rules2000);
        QCOMPARE(s.cellOfDay(15)->foreColor(), colors::Red);
        QCOMPARE(s.cellOfDay(22)->foreColor(), colors::Black);
        QCOMPARE(diary->Text2->text(), QString());
        QCOMPARE(scheduleLine(s, 15), QStringLiteral(" 15 ｜ 火 ｜ (敬老の日)"));
        QCOMPARE(core::readHolidayRules(s.h.path(core::ProgramSettingsFileName)),
                 HolidayRules::Rules2000);
        QFile f(s.h.path(QStringLiteral("VELDOR.DEF")));
        QVERIFY(f.open(QIODevice::ReadOnly));
        QCOMPARE(f.readAll(), settingsFile);
        QVERIFY(s.h.dialogs.asked.isEmpty());
    }

    void choiceReadAtStartUp() {
        Started s(QDate(2026, 5, 1), {}, [](testing::Harness& h) {
            core::writeHolidayRules(h.path(core::ProgramSettingsFileName),
                                    HolidayRules::CurrentLaw);
        });
        QCOMPARE(s.h.state.Choices.holidays(), HolidayRules::CurrentLaw);
        // Under the current law the 6th is the substitute holiday; its accessible name carries the
        // weekday and the holiday's name.
        QCOMPARE(s.cellOfDay(6)->foreColor(), colors::Red); // substitute for the 3rd
        QCOMPARE(s.cellOfDay(6)->accessibleName(), QStringLiteral("5月6日 水曜日 振替休日"));
        QCOMPARE(s.cellOfDay(7)->foreColor(), colors::Black);
    }

    // The item shows the login entry as it stands when the menu opens, and switches only ours.
    void loginMemoItem_data() {
        QTest::addColumn<QString>("before"); // "ours", "user" or empty
        QTest::addColumn<bool>("launcher");  // installed beside the program
        QTest::addColumn<bool>("checked");
        QTest::addColumn<bool>("enabled");
        QTest::newRow("a new user") << QString() << true << false << true;
        QTest::newRow("ours") << QStringLiteral("ours") << true << true << true;
        QTest::newRow("ours, the program removed")
            << QStringLiteral("ours") << false << true << true;
        QTest::newRow("the user's own") << QStringLiteral("user") << true << false << false;
        QTest::newRow("no launcher beside the program") << QString() << false << false << false;
    }

    void loginMemoItem() {
        QFETCH(QString, before);
        QFETCH(bool, launcher);
        QFETCH(bool, checked);
        QFETCH(bool, enabled);
        Started s(QDate(2026, 9, 10));
        s.form->show();
        QTemporaryDir home;
        // The entry is pointed into a temporary home, so the test never touches the real login
        // entries.
        s.form->LoginEntry = loginEntryIn(home);
        const mainwin::AutostartPlace& place = s.form->LoginEntry;
        if (launcher)
            put(place.launcher, "#!/bin/sh\n", QFile::ReadOwner | QFile::ExeOwner);
        // These are the exact bytes the program writes for this launcher, used as the expected
        // file contents.
        const QByteArray ours = mainwin::autostartEntryText(place.launcher);
        if (before == QStringLiteral("ours"))
            put(place.entry, ours);
        else if (before == QStringLiteral("user"))
            put(place.entry, "[Desktop Entry]\nType=Application\nExec=tabslip /S\n");
        const QByteArray original = bytesOf(place.entry);

        QVERIFY(menuOpensOn(s, s.form->SSPanel50));
        QCOMPARE(s.form->mnuLoginMemo->isChecked(), checked);
        QCOMPARE(s.form->mnuLoginMemo->isEnabled(), enabled);

        s.form->mnuLoginMemo->trigger();
        // An enabled item flips when triggered; a disabled one keeps its state. For "ours, the
        // program removed" (enabled, checked) it becomes unchecked and the entry is deleted. For
        // "the user's own" it stays unchecked and the entry keeps its original bytes.
        const bool on = enabled ? !checked : checked;
        QCOMPARE(s.form->mnuLoginMemo->isChecked(), on);
        QCOMPARE(bytesOf(place.entry), !enabled ? original : on ? ours : QByteArray("<missing>"));
        // Only rows with a launcher are triggered again, and their entry must then be back to how
        // the row started.
        if (enabled && launcher) {
            s.form->mnuLoginMemo->trigger();
            QCOMPARE(bytesOf(place.entry), checked ? ours : QByteArray("<missing>"));
        }
        QVERIFY(s.h.dialogs.asked.isEmpty());
    }

    void unwritableLoginEntryIsReported() {
        Started s(QDate(2026, 9, 10));
        QTemporaryDir home;
        s.form->LoginEntry = loginEntryIn(home);
        put(s.form->LoginEntry.launcher, "#!/bin/sh\n", QFile::ReadOwner | QFile::ExeOwner);
        // A plain file where the autostart folder should be makes writing the entry fail: the item
        // stays unchecked and one error dialog is recorded.
        put(home.filePath(QStringLiteral(".config/autostart")), "not a folder");
        s.form->holidayMenu();
        s.form->mnuLoginMemo->trigger();
        QVERIFY(!s.form->mnuLoginMemo->isChecked());
        QCOMPARE(s.h.dialogs.asked.size(), 1);
        QCOMPARE(s.h.dialogs.asked[0].title, QStringLiteral("エラー"));
    }

    // The choice is in force for this run even when it cannot be kept, and the user is told.
    void unsavedChoiceIsReported() {
        Started s(QDate(2026, 9, 10));
        // A folder with the settings file's name makes the write fail. The rules still change and
        // the 22nd turns red, but one error is reported.
        QVERIFY(QDir(s.h.current.path()).mkdir(core::ProgramSettingsFileName));
        s.form->holidayMenu();
        s.form->mnuCurrentLaw->trigger();
        QCOMPARE(s.h.state.Choices.holidays(), HolidayRules::CurrentLaw);
        QCOMPARE(s.cellOfDay(22)->foreColor(), colors::Red);
        QCOMPARE(s.h.dialogs.asked.size(), 1);
        QCOMPARE(s.h.dialogs.asked[0].title, QStringLiteral("エラー"));
    }
};

REGISTER_SUITE(TestForm1Holidays);
#include "test_main_window_holidays.moc"
