/*
 * Tests the autostart entry helpers: where the entry and launcher go for a given home and
 * XDG_CONFIG_HOME, and how the entry text quotes the launcher path. They also check that enabling
 * and disabling replace or remove only an entry this program wrote. The helpers read and write raw
 * bytes so comparisons see the files exactly, and the generated text is also checked by the
 * external desktop-file-validate. Each case works in its own temporary folder.
 */
#include "mainwin/core/autostart_entry.h"
#include "tests/support/suites.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

using mainwin::AutostartPlace;
using mainwin::AutostartState;

// Lets AutostartState serve as a QTest data column type.
Q_DECLARE_METATYPE(AutostartState)

namespace {

QByteArray bytesOf(const QString& path) {
    QFile file(path);
    // A missing or unreadable file reads as "<missing>", so two absent files compare equal and
    // differ from any real entry.
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<missing>");
}

void put(const QString& path, const QByteArray& bytes) {
    // QVERIFY and QCOMPARE return from this helper only, so a failure marks the test failed while
    // the caller keeps running; the parent folder is everything before the last slash.
    QVERIFY(QDir().mkpath(path.left(path.lastIndexOf(QLatin1Char('/')))));
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    QCOMPARE(file.write(bytes), bytes.size());
}

// Returns the first line beginning with key, or an empty array; a TryExec= line never matches
// "Exec=", since startsWith checks from the line's start.
QByteArray lineStarting(const QByteArray& text, const QByteArray& key) {
    for (const QByteArray& line : text.split('\n')) {
        if (line.startsWith(key))
            return line;
    }
    return {};
}

} // namespace

class TestAutostartEntry : public QObject {
    Q_OBJECT
private slots:
    void place_data() {
        QTest::addColumn<QString>("xdgConfigHome");
        QTest::addColumn<QString>("entry");
        QTest::newRow("unset") << QString()
                               << QStringLiteral("/home/u/.config/autostart/tabslip.desktop");
        QTest::newRow("absolute") << QStringLiteral("/srv/conf")
                                  << QStringLiteral("/srv/conf/autostart/tabslip.desktop");
        // A relative XDG_CONFIG_HOME falls back to <home>/.config, as the XDG base directory spec
        // requires.
        QTest::newRow("relative is ignored")
            << QStringLiteral("conf")
            << QStringLiteral("/home/u/.config/autostart/tabslip.desktop");
    }

    void place() {
        QFETCH(QString, xdgConfigHome);
        const AutostartPlace place = mainwin::autostartPlaceFor(
            QStringLiteral("/home/u"), xdgConfigHome, QStringLiteral("/usr/bin"));
        QTEST(place.entry, "entry");
        // The launcher comes from the given bin folder, not from the home.
        QCOMPARE(place.launcher, QStringLiteral("/usr/bin/veldor-launch"));
    }

    // Any launcher path reads back as the same single argument; a desktop accepts the entry.
    void entryText_data() {
        QTest::addColumn<QString>("launcher");
        QTest::addColumn<QByteArray>("tryExec");
        QTest::addColumn<QByteArray>("exec");
        QTest::newRow("installed") << QStringLiteral("/usr/bin/veldor-launch")
                                   << QByteArray("TryExec=/usr/bin/veldor-launch")
                                   << QByteArray("Exec=\"/usr/bin/veldor-launch\" tabslip /S");
        // TryExec keeps the path raw apart from doubled backslashes. Exec wraps it in quotes,
        // escapes quote, dollar and backslash with a backslash, and doubles the percent, then
        // doubles every backslash again as the desktop file's string escape. So one backslash in
        // the path becomes two in TryExec and four in Exec.
        QTest::newRow("blanks, quotes, dollar, percent, backslash")
            << QStringLiteral("/home/u/my \"apps\"/100%/$x\\y/veldor-launch")
            << QByteArray("TryExec=/home/u/my \"apps\"/100%/$x\\\\y/veldor-launch")
            << QByteArray("Exec=\"/home/u/my "
                          "\\\\\"apps\\\\\"/100%%/\\\\$x\\\\\\\\y/veldor-launch\" tabslip /S");
        // Non-ASCII folders pass through unescaped as UTF-8 bytes.
        QTest::newRow("Japanese folder")
            << QStringLiteral("/home/u/アプリ/veldor-launch")
            << QStringLiteral("TryExec=/home/u/アプリ/veldor-launch").toUtf8()
            << QStringLiteral("Exec=\"/home/u/アプリ/veldor-launch\" tabslip /S").toUtf8();
    }

    void entryText() {
        QFETCH(QString, launcher);
        const QByteArray text = mainwin::autostartEntryText(launcher);
        QTEST(lineStarting(text, "TryExec="), "tryExec");
        QTEST(lineStarting(text, "Exec="), "exec");
        QVERIFY(
            text.contains(QStringLiteral("Comment[ja]=ログイン時にメモを表示します\n").toUtf8()));

        const QString validator =
            QStandardPaths::findExecutable(QStringLiteral("desktop-file-validate"));
        // The test fails rather than skips when the validator is not on PATH.
        QVERIFY2(!validator.isEmpty(), "scripts/setup installs desktop-file-validate");
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("tabslip.desktop"));
        put(path, text);
        QProcess validate;
        validate.start(validator, {path});
        QVERIFY(validate.waitForFinished());
        // A non-zero exit fails with the validator's output as the message.
        QVERIFY2(validate.exitCode() == 0, validate.readAllStandardOutput().constData());
    }

    // Only an entry this program wrote is ever replaced or removed.
    void onlyOurEntryIsTouched_data() {
        QTest::addColumn<QString>("before"); // "ours", "user", "link", "folder" or empty
        QTest::addColumn<AutostartState>("state");
        QTest::addColumn<bool>("enables");
        QTest::addColumn<bool>("keptOnDisable");
        // state is what autostartState reports before enabling, enables whether enableAutostart
        // succeeds, and keptOnDisable whether the path still exists after disabling.
        QTest::newRow("none") << QString() << AutostartState::Absent << true << false;
        QTest::newRow("ours") << QStringLiteral("ours") << AutostartState::Ours << true << false;
        QTest::newRow("the user's own")
            << QStringLiteral("user") << AutostartState::Foreign << false << true;
        // A symlink counts as foreign even when it points at bytes identical to ours.
        QTest::newRow("a link to ours")
            << QStringLiteral("link") << AutostartState::Foreign << false << true;
        QTest::newRow("a folder") << QStringLiteral("folder") << AutostartState::Foreign << false
                                  << true;
    }

    void onlyOurEntryIsTouched() {
        QFETCH(QString, before);
        QFETCH(AutostartState, state);
        QFETCH(bool, enables);
        QFETCH(bool, keptOnDisable);
        QTemporaryDir home;
        // An empty XDG_CONFIG_HOME puts the entry under <home>/.config/autostart, which the link
        // case creates by hand.
        const AutostartPlace place =
            mainwin::autostartPlaceFor(home.path(), QString(), QStringLiteral("/usr/bin"));
        // An entry written for an older launcher path still counts as ours, so enabling rewrites
        // it with the current launcher.
        const QByteArray ours =
            mainwin::autostartEntryText(QStringLiteral("/opt/old/veldor-launch"));
        const QString elsewhere = home.filePath(QStringLiteral("elsewhere.desktop"));
        if (before == QStringLiteral("ours"))
            put(place.entry, ours);
        else if (before == QStringLiteral("user"))
            put(place.entry, "[Desktop Entry]\nType=Application\nExec=tabslip /S\n");
        else if (before == QStringLiteral("link")) {
            put(elsewhere, ours);
            QVERIFY(QDir().mkpath(home.filePath(QStringLiteral(".config/autostart"))));
            QVERIFY(QFile::link(elsewhere, place.entry));
        } else if (before == QStringLiteral("folder"))
            QVERIFY(QDir().mkpath(place.entry));
        // Read before any call, so a foreign entry can be compared byte for byte after both
        // enabling and disabling; in the "none" row it is "<missing>".
        const QByteArray original = bytesOf(place.entry);

        QCOMPARE(mainwin::autostartState(place.entry), state);
        QCOMPARE(mainwin::enableAutostart(place).ok, enables);
        QCOMPARE(bytesOf(place.entry),
                 enables ? mainwin::autostartEntryText(place.launcher) : original);
        QCOMPARE(mainwin::autostartState(place.entry), enables ? AutostartState::Ours : state);

        // Disabling reports success in every row, including when it leaves a foreign entry in
        // place.
        QVERIFY(mainwin::disableAutostart(place).ok);
        // isSymLink is checked as well because exists follows links and reports false for a
        // dangling one.
        QCOMPARE(QFileInfo::exists(place.entry) || QFileInfo(place.entry).isSymLink(),
                 keptOnDisable);
        if (keptOnDisable)
            QCOMPARE(bytesOf(place.entry), original);
        // Disabling must not follow the link and change or remove its target.
        if (before == QStringLiteral("link"))
            QCOMPARE(bytesOf(elsewhere), ours);
    }
};

REGISTER_SUITE(TestAutostartEntry);
#include "test_autostart_entry.moc"
