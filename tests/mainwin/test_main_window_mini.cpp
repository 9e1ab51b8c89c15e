#include "mainwin/widgets/main_window.h"
#include "tests/mainwin/started_main_window.h"
#include "tests/support/suites.h"

#include "platform/core/twips.h"
#include "platform/widgets/picture_view.h"
#include "platform/widgets/spin_button.h"
#include "views/widgets/mini_calendar.h"
#include "views/widgets/mini_month_layer.h"

#include <QFile>
#include <QTest>
#include <QTimer>

#include <sys/stat.h>

using mainwin::Form1;
using platform::toPixels;
using testing::settingsWith;
using testing::Started;
using views::Form11;
namespace colors = platform::colors;

namespace {

// The main window started on 11 December 2026 on a screen of the given size in pixels, with a
// picture of the given size as its fixed picture, shown.
struct MiniStarted : Started {
    explicit MiniStarted(QSize screen = {1024, 768}, QSize picture = {400, 300})
        : Started(QDate(2026, 12, 11), fixedPicture(), [screen, picture](testing::Harness& h) {
              h.screen.pixels = screen;
              testing::writePicture(h, QStringLiteral("picture.bmp"), picture);
          }) {}

    static QStringList fixedPicture() {
        QStringList settings = settingsWith({{1, QStringLiteral("4")}, {23, QStringLiteral("Y")}});
        settings[21] = QStringLiteral("picture.bmp");
        return settings;
    }

    Form11* pressMini(Form1* main = nullptr) {
        (main ? main : form)->SSCommand[5]->click();
        return h.windows->find<Form11>();
    }
    const views::MiniDrawing& drawing() const {
        return *h.windows->find<Form11>()->MonthLayer->drawing();
    }
};

enum class NoPicture { Masked, Missing, Pipe };

} // namespace

class TestForm1Mini : public QObject {
    Q_OBJECT
private slots:
    // The window takes its class's width and the picture that width; it is never less high
    // than wide.
    void sizeByScreenClassAndPicture_data() {
        QTest::addColumn<QSize>("screen");
        QTest::addColumn<QSize>("picture");
        QTest::addColumn<int>("minHeight");
        QTest::addColumn<QSize>("client");
        QTest::addColumn<int>("imageHeight");
        QTest::addColumn<QSize>("spin");
        QTest::newRow("class 1, 4:3") << QSize(1280, 1024) << QSize(400, 300) << 3467
                                      << QSize(231, 231) << 173 << QSize(22, 33);
        QTest::newRow("class 2, 4:3") << QSize(1024, 768) << QSize(400, 300) << 2600
                                      << QSize(173, 173) << 130 << QSize(17, 25);
        QTest::newRow("class 2, portrait") << QSize(1024, 768) << QSize(300, 400) << 2600
                                           << QSize(173, 231) << 231 << QSize(17, 25);
        QTest::newRow("class 3, 4:3") << QSize(800, 600) << QSize(400, 300) << 2031
                                      << QSize(135, 135) << 101 << QSize(13, 19);
        QTest::newRow("class 4, 4:1")
            << QSize(640, 400) << QSize(800, 200) << 1625 << QSize(108, 108) << 27 << QSize(11, 15);
    }
    void sizeByScreenClassAndPicture() {
        QFETCH(QSize, screen);
        QFETCH(QSize, picture);
        QFETCH(int, minHeight);
        QFETCH(QSize, client);
        QFETCH(int, imageHeight);
        QFETCH(QSize, spin);
        MiniStarted s(screen, picture);
        Form11* mini = s.pressMini();
        QVERIFY(mini);
        QVERIFY(mini->isVisible());
        QCOMPARE(s.h.state.MiniMinHeight, minHeight);
        QCOMPARE(mini->size(), client);
        QCOMPARE(mini->Image1->geometry(), QRect(0, 0, client.width(), imageHeight));
        QVERIFY(mini->Image1->hasPicture());
        QCOMPARE(mini->SpinButton1->size(), spin);
        QCOMPARE(mini->SpinButton2->geometry().bottomRight(), mini->rect().bottomRight());
        QCOMPARE(s.h.state.MiniWindowState, qint16(1));
        QVERIFY(s.h.screen.lastOnTop);
        QCOMPARE(s.drawing().header, QStringLiteral("2026  12"));
        QCOMPARE(s.drawing().originDivisor, 7);
    }

    // Without a picture the calendar is drawn on the grey background; the window keeps the
    // class width and the height it had, and no message is shown. A pipe in the picture's
    // place is no picture either, and is never read.
    void maskedOrMissingPicture_data() {
        QTest::addColumn<NoPicture>("cause");
        QTest::newRow("ﾏｽｸ") << NoPicture::Masked;
        QTest::newRow("missing file") << NoPicture::Missing;
        QTest::newRow("pipe") << NoPicture::Pipe;
    }
    void maskedOrMissingPicture() {
        QFETCH(NoPicture, cause);
        MiniStarted s;
        const QString picture = s.h.path(QStringLiteral("picture.bmp"));
        if (cause == NoPicture::Masked)
            s.form->SSCheck[10]->setValue(true);
        else
            QVERIFY(QFile::remove(picture));
        if (cause == NoPicture::Pipe)
            QCOMPARE(::mkfifo(qPrintable(picture), 0600), 0);
        Form11* mini = s.pressMini();
        QVERIFY(mini->isVisible());
        QCOMPARE(mini->size(), QSize(toPixels(2600), toPixels(2184)));
        QVERIFY(!mini->Image1->hasPicture());
        QCOMPARE(mini->Image1->geometry(), mini->rect());
        QCOMPARE(s.drawing().header, QStringLiteral("2026  12"));
        QCOMPARE(s.drawing().cells[25].colour, colors::Red); // the 23rd, a holiday
        QCOMPARE(s.h.state.MiniWindowState, qint16(-1));
        QVERIFY(s.h.dialogs.asked.isEmpty());
    }

    void miniDoesNothingWhileMinimised() {
        MiniStarted s;
        Form11* mini = s.pressMini();
        mini->showMinimized();
        s.form->VScroll2->setValue(11);
        s.pressMini();
        QCOMPARE(s.h.state.MiniMonthText, QStringLiteral("12"));
        QCOMPARE(s.drawing().header, QStringLiteral("2026  12"));
    }

    // The mini calendar's month is its own until the next press of "ミニ".
    void secondPressDrawsTheSideGrid() {
        MiniStarted s;
        Form11* mini = s.pressMini();
        s.h.dialogs.fontAnswers.enqueue(
            platform::FontChoice{{}, 9, true, false, false, false, platform::VbColor(0x008000)});
        mini->mnuMinFont->trigger();
        s.form->VScroll2->setValue(11);
        QCOMPARE(s.h.state.MiniMonthText, QStringLiteral("12"));
        QCOMPARE(s.pressMini(), mini);
        QCOMPARE(s.h.state.MiniMonthText, QStringLiteral("11"));
        QCOMPARE(s.h.state.MiniDayColour, colors::Navy);
        const views::MiniDrawing& drawn = s.drawing();
        QCOMPARE(drawn.header, QStringLiteral("2026  11"));
        QCOMPARE(drawn.originDivisor, 8);
        QCOMPARE(drawn.weekdayColour, colors::Navy);
        // November 2026 starts on a Sunday.
        QCOMPARE(drawn.cells[1].text, QStringLiteral("1"));
        QCOMPARE(drawn.cells[1].colour, colors::Red);
        QCOMPARE(drawn.cells[3].colour, colors::Red);  // 文化の日
        QCOMPARE(drawn.cells[4].colour, colors::Navy); // a weekday
        QCOMPARE(drawn.cells[7].colour, colors::Cyan); // a Saturday
        QCOMPARE(drawn.cells[30].text, QStringLiteral("30"));
        QCOMPARE(drawn.cells[31].text, QString());
        QCOMPARE(s.h.state.MiniWindowState, qint16(1));
        // A spin draws the window's own month again.
        QTest::mouseClick(mini->SpinButton2, Qt::LeftButton, {}, QPoint(2, 2));
        QCOMPARE(s.drawing().header, QStringLiteral("2026  10"));
        QCOMPARE(s.drawing().originDivisor, 7);
    }

    // A change of the holiday rules draws the month the mini calendar names, not whatever the
    // side grid shows by then.
    void choicesKeepTheMonthOfACopiedSideGrid() {
        MiniStarted s;
        Form11* mini = s.pressMini();
        QCOMPARE(s.pressMini(), mini);
        s.form->VScroll2->setValue(11); // November 2026 starts on a Sunday, December on a Tuesday
        s.form->holidayMenu();
        s.form->mnuCurrentLaw->trigger();
        const views::MiniDrawing& drawn = s.drawing();
        QCOMPARE(drawn.header, QStringLiteral("2026  12"));
        QCOMPARE(drawn.originDivisor, 8);
        QCOMPARE(drawn.cells[3].text, QStringLiteral("1"));
        QCOMPARE(drawn.cells[25].text, QStringLiteral("23"));
        QCOMPARE(drawn.cells[25].colour, colors::Navy); // no holiday under the law
        QCOMPARE(drawn.cells[29].colour, colors::Red);  // the 27th, a Sunday
    }

    void closingTheMainWindowsThenTheMiniEndsTheProgram() {
        MiniStarted s;
        s.form->SSCheck[11]->setValue(true); // the schedule list
        Form11* mini = s.pressMini();
        mini->mnuMinClose->trigger();
        QVERIFY(!s.h.windows->isLoaded<Form1>());
        QVERIFY(!s.h.windows->isLoaded<views::Form7>());
        QVERIFY(mini->isVisible());
        QTimer guard;
        guard.setSingleShot(true);
        connect(&guard, &QTimer::timeout, [] { QCoreApplication::exit(1); });
        guard.start(5000);
        QTimer::singleShot(0, mini, &QWidget::close);
        QCOMPARE(QApplication::exec(), 0);
        QVERIFY(!s.h.windows->isLoaded<Form11>());
    }

    // A main window brought back runs its whole start-up; its first "ミニ" opens the mini
    // calendar afresh.
    void closingThenOpeningTheMainWindowStartsItAfresh() {
        MiniStarted s;
        Form11* mini = s.pressMini();
        mini->mnuMinClose->trigger();
        QCOMPARE(s.paintings, 2);
        mini->mnuMinOpen->trigger();
        Form1* main = s.h.windows->find<Form1>();
        QVERIFY(main);
        QVERIFY(main->isVisible());
        QCOMPARE(s.paintings, 4);
        QCOMPARE(s.h.state.MiniWindowState, qint16(-1));
        main->VScroll2->setValue(11);
        QCOMPARE(s.pressMini(main), mini);
        QCOMPARE(s.drawing().header, QStringLiteral("2026  11"));
        QCOMPARE(s.drawing().originDivisor, 7);
        QCOMPARE(s.h.state.MiniWindowState, qint16(1));
    }
};

REGISTER_SUITE(TestForm1Mini);
#include "test_main_window_mini.moc"
