/*
 * Checks what a first start does with a new data folder. demo::fillNewDataFolder turns the user's
 * pictures, found anywhere below the pictures folder, into a daily list and fills every settings
 * slot with the drawn landscapes. It picks mode 5 when photos were found and 1 otherwise, and sets
 * the holiday rules; the main window then starts without asking anything. demo::makeDataFolder
 * must leave only the finished folder under home, and must refuse an existing folder or link of
 * that name without changing it. The landscapes are drawn once for the suite in initTestCase.
 */
#include "tests/mainwin/started_main_window.h"

#include "core/holiday_choice.h"
#include "core/settings_file.h"
#include "demo/demo_folder.h"
#include "demo/demo_scenes.h"
#include "demo/first_run.h"
#include "pictures/daily_list.h"
#include "platform/core/data_paths.h"
#include "tests/support/current_dir.h"
#include "tests/support/suites.h"

#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QTest>

namespace {

// A fixed day makes the list stamps and diary independent of when the tests run.
const QDate Today(2026, 12, 11);

QStringList entriesOf(const QString& folder) {
    // Hidden entries are listed too, so a leftover file or folder with a dotted name cannot go
    // unseen.
    return QDir(folder).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot);
}

core::SettingsRead settingsIn(const QString& folder) {
    return core::readSettingsFile(platform::dataFilePath(folder, core::SettingsFileName));
}

// A small real picture, so that the program can show it.
void putPhoto(const QString& path) {
    // mkpath makes any subfolders in the path, so rows can place photos deep below the pictures
    // folder.
    QVERIFY(QDir().mkpath(QFileInfo(path).absolutePath()));
    QImage photo(24, 16, QImage::Format_RGB32);
    photo.fill(Qt::darkGreen);
    // The format is forced here, so notes.txt holds JPEG data too; its exclusion shows that
    // content alone does not make a file a picture.
    const bool bitmap = path.endsWith(QStringLiteral(".bmp"), Qt::CaseInsensitive);
    QVERIFY(photo.save(path, bitmap ? "BMP" : "JPEG"));
}

QStringList sorted(QStringList list) {
    // The daily list is compared as a set of members, since its order is not checked.
    list.sort();
    return list;
}

} // namespace

class TestFirstRun : public QObject {
    Q_OBJECT
    QTemporaryDir landscapesFolder_;
    // The landscape paths in slot order; the settings must list exactly these.
    QStringList landscapes_;

private slots:
    void initTestCase() {
        QVERIFY(demo::drawDemoPictures(landscapesFolder_.path(), landscapes_).ok);
    }

    // The user's pictures, wherever they are below the pictures folder, become a daily list;
    // the landscapes fill every slot, so that every mode has a picture; and the first start
    // asks nothing.
    void firstStart_data() {
        QTest::addColumn<QStringList>("files");   // below the pictures folder
        QTest::addColumn<QStringList>("photos");  // of them, those in the daily list
        QTest::addColumn<bool>("withLandscapes"); // the landscapes are in the daily list too
        QTest::addColumn<qint16>("mode");
        const auto list = [](std::initializer_list<const char*> names) {
            QStringList out;
            for (const char* name : names)
                out.append(QString::fromUtf8(name));
            return out;
        };
        // A hidden file and a text file are left out, and capitals in the extension do not matter.
        QTest::newRow("directly in the folder")
            << list({"b.JPG", "a.bmp", "notes.txt", ".hidden.jpg"}) << list({"a.bmp", "b.JPG"})
            << false << qint16(5);
        QTest::newRow("only in subfolders")
            << list({"2025/旅行/海.jpg", "2025/旅行/山.JPG", "家族/誕生日.bmp", "家族/memo.txt"})
            << list({"2025/旅行/海.jpg", "2025/旅行/山.JPG", "家族/誕生日.bmp"}) << false
            << qint16(5);
        // With a single photo, the landscapes join it in the daily list.
        QTest::newRow("one photo") << list({"猫.jpg"}) << list({"猫.jpg"}) << true << qint16(5);
        // No file is made, so the pictures folder does not exist at all.
        QTest::newRow("no pictures folder") << QStringList() << QStringList() << false << qint16(1);
        // A text file and a .gif inside a folder named sub.jpg give no picture, so no daily list
        // is written.
        QTest::newRow("none") << list({"notes.txt", "sub.jpg/photo.gif"}) << QStringList() << false
                              << qint16(1);
    }

    void firstStart() {
        QFETCH(QStringList, files);
        QFETCH(QStringList, photos);
        QFETCH(bool, withLandscapes);
        QFETCH(qint16, mode);
        QTemporaryDir home;
        const QString pictures = home.filePath(QStringLiteral("Pictures"));
        for (const QString& file : files)
            putPhoto(pictures + QLatin1Char('/') + file);
        QStringList expectedDaily;
        for (const QString& photo : photos)
            expectedDaily.append(pictures + QLatin1Char('/') + photo);
        if (withLandscapes)
            expectedDaily += landscapes_;

        testing::Started s(Today, {}, [&](testing::Harness&) {
            const platform::WriteResult filled =
                demo::fillNewDataFolder(pictures, landscapesFolder_.path(), Today);
            QVERIFY2(filled.ok, qPrintable(filled.error));
        });
        // asked records the dialogs the harness saw; a first start must show none.
        QCOMPARE(s.h.dialogs.asked.size(), 0);
        QVERIFY(s.form->Image1->hasPicture());
        QCOMPARE(s.h.state.ImageMode, mode);

        const core::SettingsRead settings = settingsIn(s.h.current.path());
        // The slots hold the landscapes whatever the user's pictures are.
        QCOMPARE(settings.paths, landscapes_);
        // 表示 日記 予定, and 比率 for photographs of any shape.
        QCOMPARE(settings.checkedBoxes,
                 mode == 5 ? QList<int>({1, 9, 4, 6}) : QList<int>({1, 4, 6}));
        const std::optional<QStringList> dailyLines =
            platform::readLines(s.h.path(QStringLiteral("DAYCAL.DEF")));
        // DAYCAL.DEF is written only when at least one picture goes into the daily list.
        QCOMPARE(dailyLines.has_value(), !expectedDaily.isEmpty());
        if (dailyLines) {
            const auto daily = pictures::parseDailyList(*dailyLines);
            QVERIFY(daily);
            QCOMPARE(sorted(daily->paths), sorted(expectedDaily));
            // The picture shown at start comes from the daily list.
            QVERIFY(expectedDaily.contains(s.h.state.CurrentPicturePath));
        }
        // The first start writes the current-law holiday rules rather than asking which to use.
        QCOMPARE(core::readHolidayRules(s.h.path(core::ProgramSettingsFileName)),
                 core::HolidayRules::CurrentLaw);

        // Every mode shows its slot's landscape.
        for (qint16 other : {1, 2, 3, 4}) {
            // ShowModePicture picks the slot for the mode, numbered from 1, and that slot must
            // hold its landscape.
            s.h.state.ImageMode = other;
            s.form->ShowModePicture();
            QVERIFY(s.h.state.CurrentSlot > 0);
            QCOMPARE(s.h.state.CurrentPicturePath, landscapes_[s.h.state.CurrentSlot - 1]);
        }
        // Switching modes must not ask anything either.
        QCOMPARE(s.h.dialogs.asked.size(), 0);
    }

    // The data folder is made whole beside itself and given its name: nothing else is left.
    void madeWholeUnderItsName() {
        testing::TemporaryCurrentDir home;
        // One photo below Pictures makes the new data folder choose mode 5.
        putPhoto(home.filePath(QStringLiteral("Pictures/2025/a.jpg")));
        const QString data = home.filePath(QStringLiteral("Veldor"));
        const platform::WriteResult made = demo::makeDataFolder(
            data, home.filePath(QStringLiteral("Pictures")), landscapesFolder_.path(), Today);
        QVERIFY2(made.ok, qPrintable(made.error));
        QCOMPARE(settingsIn(data).imageMode, std::optional<qint16>(5));
        // Only the pictures folder and the finished data folder remain, so nothing made along the
        // way is left beside them.
        QCOMPARE(entriesOf(home.path()),
                 QStringList({QStringLiteral("Pictures"), QStringLiteral("Veldor")}));
    }

    // An existing data folder, even an empty one, or a link named so, is never touched.
    void anExistingFolderIsNeverTouched_data() {
        QTest::addColumn<bool>("empty");
        QTest::addColumn<bool>("link");
        QTest::newRow("with files") << false << false;
        QTest::newRow("empty") << true << false;
        QTest::newRow("a link to a folder") << true << true;
    }

    void anExistingFolderIsNeverTouched() {
        QFETCH(bool, empty);
        QFETCH(bool, link);
        testing::TemporaryCurrentDir home;
        const QString data = home.filePath(QStringLiteral("Veldor"));
        // In the link case the real folder is elsewhere and Veldor links to it, so the checks look
        // at the real contents behind the link.
        const QString real = link ? home.filePath(QStringLiteral("elsewhere")) : data;
        QVERIFY(QDir().mkpath(real));
        if (link)
            QVERIFY(QFile::link(real, data));
        if (!empty)
            QVERIFY(platform::writeLines(platform::dataFilePath(real, core::SettingsFileName),
                                         core::settingsLines(4, {}, {}))
                        .ok);
        const QStringList before = entriesOf(real);
        // value_or gives an empty list for the empty folder, which has no settings file to read.
        const QByteArray settingsBefore =
            platform::readLines(platform::dataFilePath(real, core::SettingsFileName))
                .value_or(QStringList())
                .join(QLatin1Char('|'))
                .toUtf8();

        // Pictures and landscapes both point at home, and the call must still fail because the
        // folder exists.
        QVERIFY(!demo::makeDataFolder(data, home.path(), home.path(), Today).ok);
        QCOMPARE(entriesOf(real), before);
        QCOMPARE(platform::readLines(platform::dataFilePath(real, core::SettingsFileName))
                     .value_or(QStringList())
                     .join(QLatin1Char('|'))
                     .toUtf8(),
                 settingsBefore);
        // No name under home may hold a dot, so no temporary entry was made beside the data
        // folder.
        QVERIFY(!entriesOf(home.path()).join(QLatin1Char(' ')).contains(QLatin1Char('.')));
    }
};

REGISTER_SUITE(TestFirstRun);
#include "test_first_run.moc"
