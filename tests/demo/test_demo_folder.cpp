/*
 * Checks that demo::makeDemoFolder writes files the program's own readers accept: the settings
 * with 21 portrait JPEG pictures, the diary of the current month, the daily picture list and the
 * memo file. A second run must keep what the user changed and redraw only what is missing. A
 * folder that cannot hold the pictures must leave no settings, and the main window started on the
 * result must show the month's picture and diary days. Each test works in its own temporary
 * current folder.
 */
#include "tests/mainwin/started_main_window.h"

#include "core/diary_file.h"
#include "core/settings_file.h"
#include "demo/demo_folder.h"
#include "demo/demo_scenes.h"
#include "mainwin/core/side_grid.h"
#include "memo/core/memo_file.h"
#include "memo/core/memo_location.h"
#include "pictures/daily_list.h"
#include "platform/core/data_paths.h"
#include "tests/support/current_dir.h"
#include "tests/support/suites.h"

#include <QCryptographicHash>
#include <QFile>
#include <QFileInfo>
#include <QImageReader>
#include <QSet>
#include <QTest>

#include <algorithm>
#include <span>

namespace {

QString picturePath(int slot) {
    // The settings hold absolute paths, so the expected path is built from the current folder.
    return QDir::current().absoluteFilePath(demo::DemoPictureFolder + QLatin1Char('/') +
                                            demo::pictureNameOfSlot(slot));
}

QByteArray contentHash(const QString& path) {
    QFile file(path);
    // A missing or unreadable file hashes to an empty array, which no real picture matches.
    if (!file.open(QIODevice::ReadOnly))
        return {};
    return QCryptographicHash::hash(file.readAll(), QCryptographicHash::Md5);
}

QList<int> markedDays(const core::MonthDiary& diary) {
    QList<int> days;
    // The mark and text arrays are indexed by day from 1; a day counts only when it is marked 1
    // and has text.
    for (int day = 1; day <= 31; ++day) {
        if (diary.marks[size_t(day)] == 1 && !diary.texts[size_t(day)].isEmpty())
            days.append(day);
    }
    return days;
}

} // namespace

class TestDemoFolder : public QObject {
    Q_OBJECT
private slots:
    void writesWhatTheProgramsRead_data();
    void writesWhatTheProgramsRead();
    void keepsWhatIsThereAndAddsWhatIsMissing();
    void writesNoSettingsWithoutItsPictures();
    void mainWindowShowsTheMonthsPictureAndDiary();
};

void TestDemoFolder::writesWhatTheProgramsRead_data() {
    QTest::addColumn<QDate>("today");
    QTest::addColumn<QList<int>>("diaryDays");
    // The diary always has days 3, 17 and 26 and adds today; on 3 February today is already one of
    // them, so only three days are marked.
    QTest::newRow("11 December") << QDate(2026, 12, 11) << QList<int>{3, 11, 17, 26};
    QTest::newRow("today is a diary day") << QDate(2027, 2, 3) << QList<int>{3, 17, 26};
}

// Every file is read back by the reader the programs use.
void TestDemoFolder::writesWhatTheProgramsRead() {
    QFETCH(QDate, today);
    QFETCH(QList<int>, diaryDays);
    testing::TemporaryCurrentDir dir;
    const platform::WriteResult made = demo::makeDemoFolder(today);
    QVERIFY2(made.ok, qPrintable(made.error));

    const core::SettingsRead settings =
        core::readSettingsFile(platform::currentDirFile(core::SettingsFileName));
    QCOMPARE(settings.imageMode, std::optional<qint16>(1));
    QCOMPARE(settings.checkedBoxes, QList<int>({1, 4, 6})); // "表示", "日記", "予定"
    QCOMPARE(settings.paths.size(), 21);
    QSet<QByteArray> pictures;
    for (int slot = 1; slot <= 21; ++slot) {
        const QString& path = settings.paths[slot - 1];
        QCOMPARE(path, picturePath(slot));
        QImageReader reader(path);
        QCOMPARE(reader.format(), QByteArray("jpeg"));
        // Every demo picture must be taller than it is wide.
        QVERIFY2(reader.size().height() > reader.size().width(), qPrintable(path));
        pictures.insert(contentHash(path));
    }
    QCOMPARE(pictures.size(), 21); // a picture of its own in every slot

    // The month's diary file name comes from today's year and month.
    const core::MonthDiary diary = core::readMonthDiary(
        platform::currentDirFile(core::diaryFileName(qint16(today.year()), qint16(today.month()))));
    QCOMPARE(markedDays(diary), diaryDays);
    QCOMPARE(diary.texts[size_t(today.day())], QStringLiteral("Veldor を使い始めた。"));

    const auto list =
        pictures::parseDailyList(platform::readLines(pictures::dailyListFile()).value());
    QVERIFY(list);
    QCOMPARE(list->total, 21);
    // A fresh list has all 21 pictures left and starts at index 0. It is stamped today and holds
    // the same paths, in the same order, as the settings.
    QCOMPARE(list->remaining, 21);
    QCOMPARE(list->index, 0);
    QVERIFY(pictures::stampIsDay(list->stamp, today));
    QCOMPARE(list->paths, settings.paths);

    memo::MemoList memos;
    memo::MemoOptions options;
    QVERIFY(
        memo::LoadMemoFile(memo::VeldorMemo, memo::memoFilePath(memo::VeldorMemo), memos, options)
            .ok);
    QCOMPARE(memos.MemoCount, 3);
    // Slot 0 is skipped; slots 1 to 3 hold the three memos, exactly one of which is important.
    const auto shown = std::span(memos.Slot).subspan(1, 3);
    QCOMPARE(std::ranges::count_if(shown, memo::isImportant), 1);
    QCOMPARE(options.CycleTicks, 40); // two seconds
}

// A second start keeps the user's changes, draws a deleted picture again and writes the
// diary of a new month.
void TestDemoFolder::keepsWhatIsThereAndAddsWhatIsMissing() {
    testing::TemporaryCurrentDir dir;
    QVERIFY(demo::makeDemoFolder(QDate(2026, 12, 11)).ok);
    // Settings with mode 4 and no paths or boxes stand for the user's own changes, which the
    // second run must not overwrite.
    const QStringList changed = core::settingsLines(4, {}, {});
    QVERIFY(platform::writeLines(platform::currentDirFile(core::SettingsFileName), changed).ok);
    // The hash of slot 5's picture is kept so that the redrawn file can be shown to be the same
    // picture.
    const QByteArray may = contentHash(picturePath(5));
    QVERIFY(QFile::remove(picturePath(5)));

    // A date in a new month: the January diary is written with 8 January as today, while the
    // December diary and the daily list's stamp stay as the first run left them.
    QVERIFY(demo::makeDemoFolder(QDate(2027, 1, 8)).ok);
    QCOMPARE(platform::readLines(platform::currentDirFile(core::SettingsFileName)), changed);
    QCOMPARE(contentHash(picturePath(5)), may);
    QCOMPARE(markedDays(core::readMonthDiary(dir.filePath(QStringLiteral("202701.CAL")))),
             QList<int>({3, 8, 17, 26}));
    QCOMPARE(markedDays(core::readMonthDiary(dir.filePath(QStringLiteral("202612.CAL")))),
             QList<int>({3, 11, 17, 26}));
    const auto list =
        pictures::parseDailyList(platform::readLines(pictures::dailyListFile()).value());
    QVERIFY(list && pictures::stampIsDay(list->stamp, QDate(2026, 12, 11)));
}

// Settings pointing at pictures that could not be drawn would show nothing.
void TestDemoFolder::writesNoSettingsWithoutItsPictures() {
    testing::TemporaryCurrentDir dir;
    // A plain file where the picture folder should be keeps the pictures from being drawn.
    QFile blocker(dir.filePath(demo::DemoPictureFolder));
    QVERIFY(blocker.open(QIODevice::WriteOnly));
    blocker.close();
    const platform::WriteResult made = demo::makeDemoFolder(QDate(2026, 12, 11));
    QVERIFY(!made.ok);
    QVERIFY2(made.error.contains(demo::DemoPictureFolder), qPrintable(made.error));
    // Settings without their pictures would point at nothing, so none may be written.
    QVERIFY(!QFile::exists(dir.filePath(core::SettingsFileName)));
}

void TestDemoFolder::mainWindowShowsTheMonthsPictureAndDiary() {
    const QDate today(2026, 12, 11);
    // The callback makes the demo folder before the main window reads it.
    testing::Started s(today, {},
                       [&](testing::Harness&) { QVERIFY(demo::makeDemoFolder(today).ok); });
    QVERIFY(s.form->Image1->hasPicture());
    // In December the main window shows slot 12's picture.
    QCOMPARE(s.h.state.CurrentPicturePath, picturePath(12));
    // Day 3 is a diary day, day 11 is today with a diary entry, and day 12 has no entry.
    QCOMPARE(s.cellOfDay(3)->backColor(), mainwin::sidecolors::DiaryDay);
    QCOMPARE(s.cellOfDay(11)->backColor(), mainwin::sidecolors::DiaryToday);
    QCOMPARE(s.cellOfDay(12)->backColor(), platform::colors::Grey);

    // Moving VScroll2 to 3 shows March, so the picture follows to slot 3.
    s.form->VScroll2->setValue(3);
    QCOMPARE(s.h.state.CurrentPicturePath, picturePath(3));
    QCOMPARE(s.cellOfDay(3)->backColor(), platform::colors::Grey); // no diary in March
}

REGISTER_SUITE(TestDemoFolder);
#include "test_demo_folder.moc"
