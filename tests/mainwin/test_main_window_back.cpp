#include "apps/veldor/come_forward.h"
#include "tests/mainwin/started_main_window.h"
#include "tests/support/suites.h"

#include <QTest>

using mainwin::Form1;
using testing::settingsWith;
using testing::Started;

class TestMainWindowBack : public QObject {
    Q_OBJECT
private slots:
    // The main window closed by its title bar while the schedule list stays open: a later
    // start in the folder brings it back, with its whole start-up.
    void laterStartLoadsTheClosedMainWindowAgain() {
        Started s(QDate(2026, 12, 11), settingsWith(32, QStringLiteral("Y")));
        s.form->show();
        QVERIFY(s.form->close());
        QVERIFY(!s.h.windows->isLoaded<Form1>());
        QVERIFY(s.h.windows->find<views::Form7>()->isVisible());
        bringMainWindowForward(*s.h.windows);
        Form1* back = s.h.windows->find<Form1>();
        QVERIFY(back);
        QVERIFY(back->isVisible());
        QCOMPARE(back->SSCheck[11]->value(), true);
        QVERIFY(s.h.windows->find<views::Form7>()->isVisible());
    }

    void shownMainWindowIsOnlyRaised() {
        Started s(QDate(2026, 12, 11));
        s.form->showMinimized();
        bringMainWindowForward(*s.h.windows);
        QCOMPARE(s.h.windows->find<Form1>(), s.form);
        QVERIFY(!s.form->isMinimized());
    }
};

REGISTER_SUITE(TestMainWindowBack);
#include "test_main_window_back.moc"
