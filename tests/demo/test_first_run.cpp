#include "tests/mainwin/started_form1.h"

#include "core/holiday_choice.h"
#include "core/settings_file.h"
#include "demo/demo_folder.h"
#include "demo/demo_scenes.h"
#include "demo/first_run.h"
#include "pictures/daily_list.h"
#include "tests/support/current_dir.h"
#include "tests/support/suites.h"

#include <QDirIterator>
#include <QFile>
#include <QTest>

namespace {

const QDate Today(2026, 12, 11);

void touch(const QString& path) {
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write("x");
}

QStringList entriesOf(const QString& folder) {
    return QDir(folder).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot);
}

core::SettingsRead settingsIn(const QString& folder) {
    return core::readSettingsFile(platform::dataFilePath(folder, core::SettingsFileName));
}

} // namespace

class TestFirstRun : public QObject {
    Q_OBJECT
private slots:
    // The user's pictures, listed as the settings dialog lists a folder, become a daily list.
    void picturesOfTheUserInDailyMode() {
        testing::TemporaryCurrentDir home;
        const QString pictures = home.filePath(QStringLiteral("Pictures"));
        QVERIFY(QDir().mkpath(pictures + QStringLiteral("/inner")));
        for (const char* name : {"b.JPG", "a.bmp", "notes.txt", ".hidden.jpg", "inner/c.jpg"})
            touch(pictures + QLatin1Char('/') + QLatin1String(name));
        const QString data = home.filePath(QStringLiteral("Veldor"));
        const platform::WriteResult made =
            demo::makeDataFolder(data, pictures, QStringLiteral("/nowhere"), Today);
        QVERIFY2(made.ok, qPrintable(made.error));

        const core::SettingsRead settings = settingsIn(data);
        QCOMPARE(settings.imageMode, std::optional<qint16>(5));
        QCOMPARE(settings.checkedBoxes, QList<int>({1, 9, 4, 6})); // 表示 比率 日記 予定
        const auto list = pictures::parseDailyList(
            platform::readLines(platform::dataFilePath(data, QStringLiteral("DAYCAL.DEF")))
                .value());
        QVERIFY(list);
        QCOMPARE(list->paths, QStringList({pictures + QStringLiteral("/a.bmp"),
                                           pictures + QStringLiteral("/b.JPG")}));
        QCOMPARE(list->remaining, 2);
        QCOMPARE(list->index, 0);
        QVERIFY(pictures::stampIsDay(list->stamp, Today));
        QCOMPARE(
            core::readHolidayRules(platform::dataFilePath(data, core::ProgramSettingsFileName)),
            core::HolidayRules::CurrentLaw);
        // Nothing is left beside the data folder.
        QCOMPARE(entriesOf(home.path()),
                 QStringList({QStringLiteral("Pictures"), QStringLiteral("Veldor")}));
    }

    // Without pictures of one's own (no folder, or none the program lists) the installed demo
    // landscapes are the monthly pictures.
    void demoLandscapesWithoutPictures_data() {
        QTest::addColumn<QString>("picturesFolder");
        QTest::newRow("no folder") << QStringLiteral("missing");
        QTest::newRow("no pictures in it") << QStringLiteral("empty");
    }

    void demoLandscapesWithoutPictures() {
        QFETCH(QString, picturesFolder);
        testing::TemporaryCurrentDir home;
        QVERIFY(QDir().mkpath(home.filePath(QStringLiteral("empty/sub.jpg"))));
        touch(home.filePath(QStringLiteral("empty/photo.gif")));
        const QString data = home.filePath(QStringLiteral("Veldor"));
        QVERIFY(demo::makeDataFolder(data, home.filePath(picturesFolder),
                                     QStringLiteral("/usr/share/veldor/pictures"), Today)
                    .ok);
        const core::SettingsRead settings = settingsIn(data);
        QCOMPARE(settings.imageMode, std::optional<qint16>(1));
        QCOMPARE(settings.checkedBoxes, QList<int>({1, 4, 6}));
        QCOMPARE(settings.paths.size(), 21);
        QCOMPARE(settings.paths[0], QStringLiteral("/usr/share/veldor/pictures/month01.jpg"));
        QCOMPARE(settings.paths[20], QStringLiteral("/usr/share/veldor/pictures/fixed.jpg"));
        QVERIFY(!QFile::exists(platform::dataFilePath(data, QStringLiteral("DAYCAL.DEF"))));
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
        const QString real = link ? home.filePath(QStringLiteral("elsewhere")) : data;
        QVERIFY(QDir().mkpath(real));
        if (link)
            QVERIFY(QFile::link(real, data));
        if (!empty)
            QVERIFY(platform::writeLines(platform::dataFilePath(real, core::SettingsFileName),
                                         core::settingsLines(4, {}, {}))
                        .ok);
        const QStringList before = entriesOf(real);
        const QByteArray settingsBefore =
            platform::readLines(platform::dataFilePath(real, core::SettingsFileName))
                .value_or(QStringList())
                .join(QLatin1Char('|'))
                .toUtf8();

        QVERIFY(!demo::makeDataFolder(data, home.path(), home.path(), Today).ok);
        QCOMPARE(entriesOf(real), before);
        QCOMPARE(platform::readLines(platform::dataFilePath(real, core::SettingsFileName))
                     .value_or(QStringList())
                     .join(QLatin1Char('|'))
                     .toUtf8(),
                 settingsBefore);
        QVERIFY(!entriesOf(home.path()).join(QLatin1Char(' ')).contains(QLatin1Char('.')));
    }

    // The first window is a picture calendar: today's picture, the diary on a day click.
    void mainWindowStartsAsAPictureCalendar() {
        testing::TemporaryCurrentDir home;
        const QString pictures = home.filePath(QStringLiteral("Pictures"));
        QStringList drawn;
        QVERIFY(demo::drawDemoPictures(pictures, drawn).ok);
        testing::Started s(Today, {}, [&](testing::Harness&) {
            QVERIFY(demo::fillNewDataFolder(pictures, QString(), Today).ok);
        });
        QVERIFY(s.form->Image1->hasPicture());
        QVERIFY(drawn.contains(s.h.state.CurrentPicturePath));
        QVERIFY(s.form->SSCheck[4]->value());
        QVERIFY(s.form->SSCheck[6]->value());
        QCOMPARE(s.h.state.ImageMode, qint16(5));
    }
};

REGISTER_SUITE(TestFirstRun);
#include "test_first_run.moc"
