/*
 * Tests of how the main window picks, loads and sizes its picture at start-up and on month and
 * year changes, across monthly, season, fixed and daily modes. They cover fitting to the design
 * box or the window around the picture, masking, and opening only regular files. monthlyPictures
 * builds a settings list whose index n holds the picture for slot n, with the pictures written
 * into a separate Harness's folder. The tests start the window on 11 December 2026 through
 * Started. They then compare CurrentSlot, CurrentPicturePath, picture sizes in twips (15 per pixel
 * here), dialog texts and counted file opens.
 */
#include "tests/mainwin/started_main_window.h"

#include "mainwin/core/side_grid.h"
#include "platform/core/twips.h"
#include "tests/support/file_opens.h"
#include "tests/support/suites.h"

#include <QTest>

#include <algorithm>
#include <optional>

#include <sys/stat.h>

using testing::settingsWith;
using testing::Started;
using testing::writePicture;

namespace {

// Mode 1 with "表示" checked and pictures in December and January; extra settings lines.
QStringList monthlyPictures(const testing::Harness& h,
                            std::initializer_list<std::pair<int, QString>> more = {}) {
    // Index 1 is January's slot and index 12 December's. Each (line, value) in more is written at
    // line - 1, so {27, "Y"} lands on index 26. jan.bmp, 40x30 pixels, reads 600x450 twips and
    // dec.jpg, 30x60, reads 450x900.
    QStringList file = settingsWith(23, QStringLiteral("Y"));
    file[1] = writePicture(h, QStringLiteral("jan.bmp"), {40, 30});
    file[12] = writePicture(h, QStringLiteral("dec.jpg"), {30, 60});
    for (const auto& [line, value] : more) {
        file[line - 1] = value;
    }
    return file;
}

} // namespace

class TestForm1Pictures : public QObject {
    Q_OBJECT
private slots:
    void monthlyPictureFollowsTheShownMonth() {
        testing::Harness files;
        Started s(QDate(2026, 12, 11), monthlyPictures(files));
        // Started on 11 December, the slot is 12. Setting 13 on the month bar wraps to January,
        // slot 1.
        QCOMPARE(s.h.state.CurrentSlot, qint16(12));
        QCOMPARE(s.h.state.CurrentPicturePath, files.path(QStringLiteral("dec.jpg")));
        QCOMPARE(s.form->Image1->pictureSizeTwips(), QSize(450, 900));
        s.form->VScroll2->setValue(13);
        QCOMPARE(s.h.state.CurrentSlot, qint16(1));
        QCOMPARE(s.form->Image1->pictureSizeTwips(), QSize(600, 450));
        s.form->VScroll1->setValue(2030); // a year change keeps the picture
        QCOMPARE(s.h.state.CurrentSlot, qint16(1));
    }

    void pictureThatCannotBeLoadedKeepsThePreviousOne_data() {
        QTest::addColumn<QString>("november");
        QTest::newRow("missing") << QStringLiteral("missing.bmp");
        QTest::newRow("a pipe") << QStringLiteral("pipe.bmp");
        QTest::newRow("a link to a device") << QStringLiteral("zero.bmp");
        QTest::newRow("a folder") << QStringLiteral("folder.bmp");
    }
    // Nothing but a regular file is opened: a pipe would keep the program waiting for ever.
    void pictureThatCannotBeLoadedKeepsThePreviousOne() {
        QFETCH(QString, november);
        testing::Harness files;
        // All four odd files are made up front, so each row only changes which one November's
        // slot, index 11, names. Moving to November sets slot 11 but loads nothing, so December's
        // path and its 450x900 size stay.
        QCOMPARE(::mkfifo(qPrintable(files.path(QStringLiteral("pipe.bmp"))), 0600), 0);
        QVERIFY(QFile::link(QStringLiteral("/dev/zero"), files.path(QStringLiteral("zero.bmp"))));
        QVERIFY(QDir().mkdir(files.path(QStringLiteral("folder.bmp"))));
        QStringList settings = monthlyPictures(files);
        settings[11] = files.path(november);
        Started s(QDate(2026, 12, 11), settings);
        s.form->VScroll2->setValue(11);
        QCOMPARE(s.h.state.CurrentSlot, qint16(11));
        QCOMPARE(s.h.state.CurrentPicturePath, files.path(QStringLiteral("dec.jpg")));
        QCOMPARE(s.form->Image1->pictureSizeTwips(), QSize(450, 900));
    }

    // The start-up paints its month twice (year change, month change), fills the schedule list
    // with each and shows the month's picture twice (month change, then its own step): each
    // file is read once all the same. Before the month is set there is no month file to read.
    void startUpReadsEachFileOnce() {
        testing::Harness files;
        const QStringList settings = monthlyPictures(
            files,
            {{31, QStringLiteral("Y")}, {32, QStringLiteral("Y")}, {33, QStringLiteral("Y")}});
        // FileOpens counts opens by file name within one folder until take(). The pictures live in
        // files' folder, and the data files in the start-up harness's folder.
        testing::FileOpens pictureOpens(files.current.path());
        QVERIFY(pictureOpens.valid());
        std::optional<testing::FileOpens> dataOpens;
        Started s(QDate(2026, 12, 11), settings, [&dataOpens](testing::Harness& h) {
            platform::writeLines(h.path(QStringLiteral("000.CAL")), {QStringLiteral("@01")});
            platform::writeLines(h.path(QStringLiteral("202612.CAL")),
                                 {QStringLiteral("@05"), QStringLiteral("散歩")});
            // dataOpens is created only after the two data files are written, so writing them is
            // not counted as an open.
            dataOpens.emplace(h.current.path());
        });
        // dec.jpg is opened once despite the two paints and two picture steps, and 000.CAL is
        // never opened. The @05 line puts its text into DiaryTexts[5] and gives the 5th's
        // side-grid cell the diary colour.
        QCOMPARE(pictureOpens.take().count(QStringLiteral("dec.jpg")), 1);
        const QStringList opened = dataOpens->take();
        QCOMPARE(opened.count(QStringLiteral("202612.CAL")), 1);
        QCOMPARE(opened.count(QStringLiteral("000.CAL")), 0);
        QCOMPARE(s.h.state.DiaryTexts[5], QStringLiteral("散歩"));
        QCOMPARE(s.cellOfDay(5)->backColor(), mainwin::sidecolors::DiaryDay);
        QCOMPARE(s.h.windows->find<views::Form7>()->List1->count(), 31);
        QCOMPARE(s.form->Image1->pictureSizeTwips(), QSize(450, 900));
    }

    void ratioFitsInsideTheDesignBox() {
        testing::Harness files;
        Started s(QDate(2026, 12, 11), monthlyPictures(files, {{27, QStringLiteral("Y")}}));
        // Unchecking SSCheck[9] shows the design box is 2532x3732 twips. December's 1:2 picture
        // keeps its ratio at the full height, 3732 / 2 = 1866 wide. January is wider than high, so
        // it takes the full 2532.
        QCOMPARE(s.form->Image1->geometryTwips().size(), QSize(1866, 3732));
        s.form->VScroll2->setValue(1); // wider than high: the full width
        QCOMPARE(s.form->Image1->geometryTwips().width(), 2532);
        s.form->SSCheck[9]->setValue(false);
        QCOMPARE(s.form->Image1->geometryTwips().size(), QSize(2532, 3732));
    }

    void ownSizeFitsTheWindowAroundThePicture() {
        testing::Harness files;
        QStringList settings = monthlyPictures(files);
        settings[12] = writePicture(files, QStringLiteral("big.bmp"), {300, 200});
        Started s(QDate(2026, 12, 11), settings);
        // SSCheck[2] sizes Image1 to the picture itself: big.bmp, 300x200 pixels, is 4500x3000
        // twips at 4080, 240. The window's width is the picture's right edge plus 200 twips.
        s.form->SSCheck[2]->setValue(true);
        QCOMPARE(s.form->Image1->geometryTwips(), QRect(4080, 240, 4500, 3000));
        QCOMPARE(s.form->width(), platform::toPixels(4080 + 4500 + 200));
        QCOMPARE(s.form->clientHeightTwips(), s.h.state.BaseFormHeight); // never below the design
        s.form->VScroll2->setValue(1); // a month change fits the window to January's picture
        QCOMPARE(s.form->Image1->geometryTwips(), QRect(4080, 240, 600, 450));
        QCOMPARE(s.form->width(), platform::toPixels(4080 + 600 + 200));
        s.form->VScroll2->setValue(12);
        s.form->SSCheck[2]->setValue(false);
        // Unchecking returns Image1 to the 2532x3732 design box and the window to 6804 twips wide.
        QCOMPARE(s.form->Image1->geometryTwips(), QRect(4080, 240, 2532, 3732));
        QCOMPARE(s.form->width(), platform::toPixels(6804));
    }

    void windowFittingStopsAtTheScreenLimits() {
        testing::Harness files;
        QStringList settings = monthlyPictures(files);
        // 1400x1100 pixels is 21000x16500 twips, so the window's right and bottom edges stop
        // exactly at MaxFormWidth and MaxFormHeight.
        settings[12] = writePicture(files, QStringLiteral("huge.bmp"), {1400, 1100});
        Started s(QDate(2026, 12, 11), settings);
        s.form->SSCheck[2]->setValue(true);
        QCOMPARE(s.form->leftTwips() + s.form->outerWidthTwips(), s.h.state.MaxFormWidth);
        QCOMPARE(s.form->topTwips() + s.form->outerHeightTwips(), s.h.state.MaxFormHeight);
    }

    // At its own size a picture larger than the screen costs what the window shows, not the
    // whole picture; back to the design box, the box holds no more than its own size.
    void ownSizeHoldsWhatTheWindowShows() {
        testing::Harness files;
        QStringList settings = monthlyPictures(files);
        // Each picture is written in its own colour, so a pixel read from the grabbed window tells
        // which one is shown.
        settings[12] = writePicture(files, QStringLiteral("huge.bmp"), {3000, 2400}, Qt::red);
        settings[1] = writePicture(files, QStringLiteral("jan.bmp"), {2800, 2600}, Qt::blue);
        Started s(QDate(2026, 12, 11), settings);
        const QSize designBox = s.form->Image1->size();
        s.form->SSCheck[2]->setValue(true);
        // held is the size of the decoded image Image1 keeps, and it must fit inside the grabbed
        // window. The pixel 2 in from the picture's bottom-right, clipped to the window, must
        // carry the picture's colour.
        const auto shows = [&s](QColor colour) {
            const QImage window = s.form->grab().toImage();
            const QSize held = s.form->Image1->decodedSize();
            QVERIFY(!held.isEmpty());
            QVERIFY2(held.width() <= window.width() && held.height() <= window.height(),
                     qPrintable(QStringLiteral("%1x%2").arg(held.width()).arg(held.height())));
            const QPoint corner = s.form->Image1->geometry().bottomRight();
            const QPoint inside(std::min(corner.x(), window.width()) - 2,
                                std::min(corner.y(), window.height()) - 2);
            QCOMPARE(window.pixelColor(inside), colour);
        };
        shows(Qt::red);
        // QVERIFY and QCOMPARE inside the lambda return only from the lambda, so a failure is
        // checked here to stop the test.
        if (QTest::currentTestFailed())
            return;
        s.form->VScroll2->setValue(1); // January's picture, loaded at its own size
        shows(Qt::blue);
        if (QTest::currentTestFailed())
            return;
        s.form->SSCheck[2]->setValue(false);
        // Back at the design box, Image1 regains its first size and its decoded image may not be
        // larger than that box.
        QCOMPARE(s.form->Image1->size(), designBox);
        const QSize held = s.form->Image1->decodedSize();
        QVERIFY(held.width() <= designBox.width() && held.height() <= designBox.height());
    }

    void seasonAndFixedModes_data() {
        QTest::addColumn<QString>("mode");
        QTest::addColumn<int>("month");
        QTest::addColumn<int>("slot");
        QTest::newRow("winter in December") << "2" << 12 << 16;
        QTest::newRow("spring in March") << "2" << 3 << 13;
        QTest::newRow("fixed") << "4" << 7 << 21;
    }
    void seasonAndFixedModes() {
        QFETCH(QString, mode);
        QFETCH(int, month);
        Started s(QDate(2026, 12, 11), settingsWith({{1, mode}, {23, QStringLiteral("Y")}}));
        s.form->VScroll2->setValue(month);
        // QTEST compares against the row's slot column.
        QTEST(int(s.h.state.CurrentSlot), "slot");
    }

    void showBoxReloadsOnlyADueSlot() {
        testing::Harness files;
        Started s(QDate(2026, 12, 11), monthlyPictures(files));
        // With SSCheck[1] off, a month change clears CurrentPicturePath but leaves December's
        // 450x900 on screen. Turning it on loads January's 600x450.
        s.form->SSCheck[1]->setValue(false);
        s.form->VScroll2->setValue(1); // unchecked: the picture on screen stays
        QCOMPARE(s.form->Image1->pictureSizeTwips(), QSize(450, 900));
        QCOMPARE(s.h.state.CurrentPicturePath, QString());
        s.form->SSCheck[1]->setValue(true);
        QCOMPARE(s.form->Image1->pictureSizeTwips(), QSize(600, 450));
        // Toggled within the month nothing is loaded again, even a changed file.
        writePicture(files, QStringLiteral("jan.bmp"), {10, 10});
        s.form->SSCheck[1]->setValue(false);
        s.form->SSCheck[1]->setValue(true);
        QCOMPARE(s.form->Image1->pictureSizeTwips(), QSize(600, 450));
        // The path is still January's, and the size is the old 600x450: the toggle kept the slot
        // and loaded nothing.
        QCOMPARE(s.h.state.CurrentPicturePath, files.path(QStringLiteral("jan.bmp")));
    }

    void dailyModeDrawsAtStartUp() {
        testing::Harness files;
        const QStringList paths{writePicture(files, QStringLiteral("a.bmp"), {10, 20}),
                                writePicture(files, QStringLiteral("b.bmp"), {20, 10}),
                                writePicture(files, QStringLiteral("c.bmp"), {30, 30})};
        Started s(QDate(2026, 12, 11),
                  settingsWith({{1, QStringLiteral("5")}, {23, QStringLiteral("Y")}}),
                  [&](testing::Harness& h) {
                      // Mode 5 reads DAYCAL.DEF: three entries, position 0, dated the start-up
                      // day.
                      platform::writeLines(h.path(QStringLiteral("DAYCAL.DEF")),
                                           QStringList{QStringLiteral("3"), QStringLiteral("3"),
                                                       QStringLiteral("0"),
                                                       QStringLiteral("20261211")} +
                                               paths);
                      h.random.values = {0.5}; // K = floor(3 * 0.5) + 1 = 2
                  });
        QCOMPARE(s.h.state.DailyMode, qint16(1));
        QCOMPARE(s.h.state.DailyPicturePath, paths[1]);
        QCOMPARE(s.h.state.CurrentPicturePath, paths[1]);
        // The pick is b.bmp, 20x10 pixels, so 300x150 twips. The list is written back with
        // position 2 and the picked path moved to the end.
        QCOMPARE(s.form->Image1->pictureSizeTwips(), QSize(300, 150));
        const auto lines = platform::readLines(s.h.path(QStringLiteral("DAYCAL.DEF")));
        QCOMPARE(*lines, (QStringList{QStringLiteral("3"), QStringLiteral("3"), QStringLiteral("2"),
                                      QStringLiteral("20261211"), paths[0], paths[2], paths[1]}));
        s.form->VScroll2->setValue(1); // a month change keeps the day's picture
        QCOMPARE(s.h.state.CurrentPicturePath, paths[1]);
        QVERIFY(s.h.dialogs.asked.isEmpty());
    }

    // The day's picture is a pipe: reported as a missing picture, and the program starts.
    void dailyPictureThatIsAPipe() {
        Started s(QDate(2026, 12, 11),
                  settingsWith({{1, QStringLiteral("5")}, {23, QStringLiteral("Y")}}),
                  [&](testing::Harness& h) {
                      // Both entries name one pipe, so whichever is drawn cannot load. A single
                      // missing-picture message is shown and start-up goes on without a picture.
                      const QString pipe = h.path(QStringLiteral("pipe.jpg"));
                      QCOMPARE(::mkfifo(qPrintable(pipe), 0600), 0);
                      platform::writeLines(h.path(QStringLiteral("DAYCAL.DEF")),
                                           {QStringLiteral("2"), QStringLiteral("2"),
                                            QStringLiteral("0"), QStringLiteral("20261211"), pipe,
                                            pipe});
                  });
        QCOMPARE(s.h.dialogs.asked.size(), 1);
        QCOMPARE(s.h.dialogs.asked[0].text, QStringLiteral("　　日替わり画像がありません。"));
        QVERIFY(!s.form->Image1->hasPicture());
    }

    // An empty path drawn from the list is an empty picture, not the previous one.
    void drawnEmptyPathShowsNoPicture() {
        testing::Harness files;
        const QString picture = writePicture(files, QStringLiteral("a.bmp"), {10, 20});
        Started s(QDate(2026, 12, 11),
                  settingsWith({{1, QStringLiteral("5")}, {23, QStringLiteral("Y")}}),
                  [&](testing::Harness& h) {
                      platform::writeLines(h.path(QStringLiteral("DAYCAL.DEF")),
                                           {QStringLiteral("3"), QStringLiteral("3"),
                                            QStringLiteral("0"), QStringLiteral("20261211"),
                                            picture, QString(), picture});
                      h.random.values = {0.0, 0.6}; // position 1 today, 2 of 2 tomorrow
                  });
        QCOMPARE(s.h.state.DailyPicturePath, picture);
        QVERIFY(s.form->Image1->hasPicture());
        // A TodayDay of 12, past the list's 20261211, lets PickDailyPicture draw again. It lands
        // on index 2 with an empty path, which clears both paths and the picture with no message.
        s.h.state.TodayDay = 12;
        s.form->PickDailyPicture();
        QVERIFY(s.h.dialogs.asked.isEmpty());
        QCOMPARE(s.h.state.DailyIndex, qint16(2));
        QCOMPARE(s.h.state.DailyPicturePath, QString());
        QCOMPARE(s.h.state.CurrentPicturePath, QString());
        QVERIFY(!s.form->Image1->hasPicture());
    }

    // A settings file that is a pipe reads as no file: the program starts with the defaults.
    void settingsFileThatIsAPipe() {
        // No settings list is passed and VELDOR.DEF is a pipe. Start-up reads it as absent, so
        // ImageMode is 1, SSCheck[1] stays off and no dialog appears.
        Started s(QDate(2026, 12, 11), {}, [](testing::Harness& h) {
            QCOMPARE(::mkfifo(qPrintable(h.path(QStringLiteral("VELDOR.DEF"))), 0600), 0);
        });
        QCOMPARE(s.h.state.ImageMode, qint16(1));
        QVERIFY(!s.form->SSCheck[1]->value());
        QVERIFY(s.h.dialogs.asked.isEmpty());
    }

    void missingDailyListIsReported() {
        // Mode 5 with no DAYCAL.DEF written gives one missing-file message and no picture.
        Started s(QDate(2026, 12, 11),
                  settingsWith({{1, QStringLiteral("5")}, {23, QStringLiteral("Y")}}));
        QCOMPARE(s.h.dialogs.asked.size(), 1);
        QCOMPARE(s.h.dialogs.asked[0].text,
                 QStringLiteral("　　日替わり(DAYCAL.DEF)ファイルがありません。"));
        QVERIFY(!s.form->Image1->hasPicture());
    }

    void failedDailyPickClosesTheBrowsedList() {
        testing::Harness files;
        const QString picture = writePicture(files, QStringLiteral("a.bmp"), {10, 20});
        // Browsing is restored first; the pick then draws position 2, which the list lacks.
        Started s(
            QDate(2026, 12, 11),
            settingsWith(
                {{1, QStringLiteral("5")}, {23, QStringLiteral("Y")}, {34, QStringLiteral("Y")}}),
            [&](testing::Harness& h) {
                // The header claims three entries, but only one path follows.
                platform::writeLines(h.path(QStringLiteral("DAYCAL.DEF")),
                                     {QStringLiteral("3"), QStringLiteral("3"), QStringLiteral("0"),
                                      QStringLiteral("20261211"), picture});
                h.random.values = {0.5};
            });
        QCOMPARE(s.h.dialogs.asked.size(), 1);
        QCOMPARE(s.h.dialogs.asked[0].text, QStringLiteral("　　日替わり画像がありません。"));
        QVERIFY(s.form->SSCheck[13]->value());
        s.form->SSCommand[4]->click();
        QVERIFY(!s.form->Image1->hasPicture());
    }

    void maskBlanksEveryLoad() {
        testing::Harness files;
        Started s(QDate(2026, 12, 11), monthlyPictures(files));
        // SSCheck[10] blanks the shown picture and every load while it is checked. Unchecking it
        // shows the current slot's picture, January's 600x450, not December's.
        s.form->SSCheck[10]->setValue(true);
        QVERIFY(!s.form->Image1->hasPicture());
        s.form->VScroll2->setValue(1);
        QVERIFY(!s.form->Image1->hasPicture());
        s.form->SSCheck[10]->setValue(false);
        QCOMPARE(s.form->Image1->pictureSizeTwips(), QSize(600, 450));
    }
};

REGISTER_SUITE(TestForm1Pictures);
#include "test_main_window_pictures.moc"
