#include "platform/widgets/fonts.h"
#include "tests/support/suites.h"
#include "views/widgets/mini_calendar.h"

#include "month_world.h"
#include "platform/widgets/picture_view.h"
#include "platform/widgets/spin_button.h"
#include "views/widgets/diary_window.h"
#include "views/widgets/mini_month_layer.h"
#include "views/widgets/schedule_list.h"

#include <QImage>
#include <QMenu>
#include <QSignalSpy>
#include <QTest>

using platform::VbColor;
using views::Form11;
namespace colors = platform::colors;

namespace {

// The mini calendar opened by the main window showing December 2026 on a screen of class 2,
// with the given picture, or on its grey background without one.
struct Mini {
    testing::Harness h;
    Form11* form = nullptr;

    explicit Mini(QSize picture = {}, qint16 screenClass = 2) {
        testing::showMonth(h.state, 2026, 12);
        h.state.ScreenClass = screenClass;
        if (picture.isValid()) {
            QImage image(picture, QImage::Format_RGB32);
            image.fill(Qt::darkGreen);
            h.state.CurrentPicturePath = h.path(QStringLiteral("picture.bmp"));
            image.save(h.state.CurrentPicturePath);
        }
        h.windows->define<Form11>([this] { return new Form11(h.state, h.services, *h.windows); });
        form = h.windows->load<Form11>();
        form->openFromMain(false, {});
        QVERIFY(QTest::qWaitForWindowExposed(form));
    }

    views::MiniGeometry geometry() const { return views::miniGeometry(form->width(), 7); }
    QString header() const { return form->MonthLayer->drawing()->header; }
};

// Pixels of about the given colour (text edges are smoothed) in a part of an image.
int pixelsOf(const QImage& image, const QRectF& area, VbColor colour) {
    const QColor want = toQColor(colour);
    int count = 0;
    const QRect pixels = area.toAlignedRect() & image.rect();
    for (int y = pixels.top(); y <= pixels.bottom(); ++y) {
        for (int x = pixels.left(); x <= pixels.right(); ++x) {
            const QColor c = image.pixelColor(x, y);
            const int distance = std::abs(c.red() - want.red()) +
                                 std::abs(c.green() - want.green()) +
                                 std::abs(c.blue() - want.blue());
            count += distance < 60 ? 1 : 0;
        }
    }
    return count;
}

QRectF cellArea(const views::MiniGeometry& at, int cell) {
    return {at.cell(cell), QSizeF(at.pitch, at.pitch)};
}

void clickArrow(platform::SpinButton* spin, bool lower) {
    QTest::mouseClick(spin, Qt::LeftButton, {},
                      QPoint(spin->width() / 2, lower ? spin->height() * 3 / 4 : 2));
}

} // namespace

class TestForm11 : public QObject {
    Q_OBJECT
private slots:
    // The faces the windows ask for, mapped as the program maps them at start-up.
    void initTestCase() { platform::installFontSubstitutions(); }
    void layout() {
        Mini m;
        QCOMPARE(m.form->caption(), QStringLiteral("ミニカレンダー"));
        QVERIFY(m.form->windowFlags() & Qt::WindowStaysOnTopHint);
        QVERIFY(!(m.form->windowFlags() & Qt::WindowMaximizeButtonHint));
        QVERIFY(m.form->windowFlags() & Qt::WindowMinimizeButtonHint);
        QCOMPARE(m.form->font().family(), QStringLiteral("ＭＳ ゴシック"));
        QVERIFY(m.form->font().bold());
        for (const char* name : {"Image1", "SpinButton1", "SpinButton2", "mnuMin", "mnuMinClose",
                                 "mnuMinOpen", "mnuMinFont", "mnuMinEnd"})
            QVERIFY2(m.form->findChild<QObject*>(QLatin1String(name)), name);
        QCOMPARE(m.form->mnuMin->title(), QStringLiteral("設定"));
        QStringList items;
        for (const QAction* action : m.form->mnuMin->actions())
            items << action->text();
        QCOMPARE(items, (QStringList{QStringLiteral("本体を閉じる"), QStringLiteral("本体を開く"),
                                     QStringLiteral("フォントの設定"), QStringLiteral("終了")}));
        // The spin buttons sit in the bottom corners.
        QCOMPARE(m.form->SpinButton1->geometry().bottomLeft(), m.form->rect().bottomLeft());
        QCOMPARE(m.form->SpinButton2->geometry().bottomRight(), m.form->rect().bottomRight());
    }

    // The month is painted with the window, so it is there whenever the window is.
    void monthIsPaintedInItsColours() {
        Mini m;
        QCOMPARE(m.header(), QStringLiteral("2026  12"));
        m.form->hide();
        m.form->show();
        const QImage shot = m.form->grab().toImage();
        const views::MiniGeometry at = m.geometry();
        const QRectF headerArea(at.header(), QPointF(m.form->width(), at.y0));
        QVERIFY(pixelsOf(shot, headerArea, colors::Yellow) > 0);
        const QRectF weekdays(QPointF(0, at.y0), QSizeF(m.form->width(), at.pitch));
        QVERIFY(pixelsOf(shot, weekdays, colors::Navy) > 0);
        // 1 December 2026 is a Tuesday: the 5th (cell 7) a Saturday, the 6th (cell 8) a
        // Sunday, the 22nd (cell 24) a weekday, the 23rd (cell 25) a holiday.
        QVERIFY(pixelsOf(shot, cellArea(at, 7), colors::Cyan) > 0);
        QVERIFY(pixelsOf(shot, cellArea(at, 8), colors::Red) > 0);
        QCOMPARE(pixelsOf(shot, cellArea(at, 8), colors::Navy), 0);
        QVERIFY(pixelsOf(shot, cellArea(at, 24), colors::Navy) > 0);
        QCOMPARE(pixelsOf(shot, cellArea(at, 24), colors::Red), 0);
        QVERIFY(pixelsOf(shot, cellArea(at, 25), colors::Red) > 0);
        // No day in cell 2: nothing written there.
        QCOMPARE(pixelsOf(shot, cellArea(at, 2), colors::Navy), 0);
    }

    // Without a picture the window keeps its height until a month needs more: on the widest
    // window the fifth week of December 2026 and the sixth of May 2026 are shown whole.
    void growsToShowEveryWeek() {
        Mini m({}, 1);
        const auto lastDayShown = [&m](int cell, VbColor colour) {
            const QImage shot = m.form->grab().toImage();
            const QRectF day = cellArea(m.geometry(), cell);
            return pixelsOf(shot, day, colour) > 0 &&
                   day.top() + m.form->fontMetrics().height() <= m.form->height();
        };
        QVERIFY(lastDayShown(33, colors::Navy)); // Thursday 31 December
        for (int i = 0; i < 5; ++i)
            clickArrow(m.form->SpinButton2, true);
        QCOMPARE(m.header(), QStringLiteral("2026  5"));
        QVERIFY(lastDayShown(36, colors::Red)); // Sunday 31 May
        QCOMPARE(m.form->SpinButton2->geometry().bottomRight(), m.form->rect().bottomRight());
    }

    // The lower arrow goes forward; the month wraps without changing the year.
    void spinButtonsStepTheirOwnMonth() {
        Mini m;
        clickArrow(m.form->SpinButton2, true);
        QCOMPARE(m.h.state.MiniMonthText, QStringLiteral("1"));
        QCOMPARE(m.header(), QStringLiteral("2026  1"));
        clickArrow(m.form->SpinButton2, false);
        clickArrow(m.form->SpinButton2, false);
        QCOMPARE(m.header(), QStringLiteral("2026  11"));
        clickArrow(m.form->SpinButton1, true);
        QCOMPARE(m.header(), QStringLiteral("2027  11"));
        clickArrow(m.form->SpinButton1, false);
        clickArrow(m.form->SpinButton1, false);
        QCOMPARE(m.header(), QStringLiteral("2025  11"));
        // 1 November 2025 is a Saturday: day 1 in cell 7, cyan.
        QCOMPARE(m.form->MonthLayer->drawing()->cells[7].text, QStringLiteral("1"));
        QCOMPARE(m.form->MonthLayer->drawing()->cells[7].colour, colors::Cyan);
        QCOMPARE(m.h.state.ViewMonth, qint16(12)); // the main window's month stays
        m.h.state.MiniYearText = QStringLiteral("9999");
        clickArrow(m.form->SpinButton1, true);
        QCOMPARE(m.h.state.MiniYearText, QStringLiteral("9999"));
    }

    // The menu and the redraw belong to the picture; the grey below it takes no clicks.
    void menuAndRedrawOnThePictureOnly() {
        Mini m(QSize(400, 300));
        const int below = m.form->Image1->height() + 10;
        QVERIFY(below < m.form->height() - m.form->SpinButton1->height());
        QWindow* window = m.form->windowHandle();
        m.h.state.MiniYearText = QStringLiteral("2030");
        QTest::mouseClick(window, Qt::RightButton, {}, QPoint(60, below));
        QTest::mouseDClick(window, Qt::LeftButton, {}, QPoint(60, below));
        QVERIFY(!m.form->mnuMin->isVisible());
        QCOMPARE(m.header(), QStringLiteral("2026  12"));
        QTest::mouseDClick(window, Qt::LeftButton, {}, QPoint(60, 20));
        QCOMPARE(m.header(), QStringLiteral("2030  12"));
        QTest::mouseClick(window, Qt::RightButton, {}, QPoint(60, 20));
        QTRY_VERIFY(m.form->mnuMin->isVisible());
        m.form->mnuMin->hide();
    }

    void fontCommandSetsFontAndDayColour() {
        Mini m;
        const platform::FontChoice mincho{
            QStringLiteral("ＭＳ 明朝"), 12, false, true, true, true, VbColor(0x008000)};
        m.h.dialogs.fontAnswers.enqueue(mincho);
        m.form->mnuMinFont->trigger();
        QCOMPARE(m.h.dialogs.fontsAsked.size(), 1);
        QCOMPARE(m.h.dialogs.fontsAsked[0].name, QStringLiteral("ＭＳ ゴシック"));
        QCOMPARE(m.h.dialogs.fontsAsked[0].color, colors::Navy);
        const QFont font = m.form->font();
        QCOMPARE(font.family(), QStringLiteral("ＭＳ 明朝"));
        QCOMPARE(font.pointSizeF(), 12.0);
        QVERIFY(!font.bold());
        QVERIFY(font.italic());
        QVERIFY(!font.strikeOut()); // only face, size, bold and italic are taken
        QVERIFY(!font.underline());
        QCOMPARE(m.h.state.MiniDayColour, VbColor(0x008000));
        QCOMPARE(m.form->MonthLayer->drawing()->weekdayColour, VbColor(0x008000));
        QCOMPARE(m.form->MonthLayer->drawing()->cells[24].colour, VbColor(0x008000));
        // Cancel changes nothing.
        m.form->mnuMinFont->trigger();
        QCOMPARE(m.form->font(), font);
        QCOMPARE(m.h.state.MiniDayColour, VbColor(0x008000));
    }

    void menuCommands() {
        Mini m;
        m.h.windows->define<views::Form7>([&m] { return new views::Form7(m.h.state); });
        m.h.windows->define<views::Form3>(
            [&m] { return new views::Form3(m.h.state, m.h.services, *m.h.windows); });
        m.h.windows->show<views::Form7>();
        m.h.windows->show<views::Form3>();
        m.form->mnuMinClose->trigger();
        QVERIFY(!m.h.windows->isLoaded<views::Form7>());
        QVERIFY(!m.h.windows->isLoaded<views::Form3>());
        QCOMPARE(m.h.windows->find<Form11>(), m.form);
        QVERIFY(m.form->isVisible());

        QSignalSpy opens(m.form, &Form11::OpenMainWindow);
        QSignalSpy ends(m.form, &Form11::EndProgram);
        m.form->mnuMinOpen->trigger();
        QCOMPARE(opens.size(), 1);
        QCOMPARE(ends.size(), 0);
        m.form->mnuMinEnd->trigger();
        QCOMPARE(ends.size(), 1);
    }

    void unloadingMarksTheWindowClosed() {
        Mini m;
        m.h.state.MiniWindowState = 1;
        m.form->close();
        QCOMPARE(m.h.state.MiniWindowState, qint16(-1));
        QVERIFY(!m.h.windows->isLoaded<Form11>());
    }
};

REGISTER_SUITE(TestForm11);

#include "test_mini_calendar.moc"
