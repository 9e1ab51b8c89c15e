/*
 * Builds a throwaway user home inside a temporary directory and starts the programs under test
 * against it. UserHome creates the home and its XDG folders, writes test pictures into it, and
 * derives an environment that points HOME and each XDG variable there. Programs takes that
 * environment, adds each start's clock, scale and extra variables, launches the program and keeps
 * it until the Programs object is destroyed. At that point it saves a screenshot of a failed test
 * when asked and kills whatever still runs. Programs holds a reference to its UserHome, so the
 * home must outlive it.
 */
#include "tests/journeys/user_home.h"

#include <QDeadlineTimer>
#include <QDir>
#include <QFileInfo>
#include <QGuiApplication>
#include <QImage>
#include <QPixmap>
#include <QScreen>
#include <QTest>

namespace journeys {

UserHome::UserHome() {
    // The home folder itself does not exist yet; mkpath creates it as the parent of the first
    // folder.
    QDir home(path());
    for (const char* folder : {".config", ".local/share", ".local/state", ".cache", ".run"})
        home.mkpath(QString::fromLatin1(folder));
    // The runtime folder is narrowed to owner-only access (0700), the mode the XDG spec requires
    // of XDG_RUNTIME_DIR; the other folders keep default permissions.
    QFile::setPermissions(path(QStringLiteral(".run")),
                          QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
}

QString UserHome::path(const QString& relative) const {
    const QString home = dir_.filePath(QStringLiteral("home"));
    // An empty relative path gives the home itself; otherwise the parts are joined with one slash,
    // so ".cache" gives <temp>/home/.cache.
    return relative.isEmpty() ? home : home + u'/' + relative;
}

bool UserHome::writePhoto(const QString& relative, QColor colour, QSize size) const {
    // RGB32 has no alpha, so the fill is opaque; the file format comes from the name's suffix in
    // writePicture.
    QImage photo(size, QImage::Format_RGB32);
    photo.fill(colour);
    return writePicture(relative, photo);
}

bool UserHome::writePicture(const QString& relative, const QImage& picture) const {
    const QString file = path(relative);
    // Parent folders are made first, and the && skips saving when that fails; quality 95 matters
    // for lossy formats such as JPEG.
    return QDir().mkpath(QFileInfo(file).path()) && picture.save(file, nullptr, 95);
}

QProcessEnvironment UserHome::environment() const {
    // The runner's own environment is the base, so PATH, the display and sanitizer settings pass
    // through; only the values that would reach the real user's files are overridden.
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("HOME"), path());
    environment.insert(QStringLiteral("XDG_CONFIG_HOME"), path(QStringLiteral(".config")));
    environment.insert(QStringLiteral("XDG_DATA_HOME"), path(QStringLiteral(".local/share")));
    environment.insert(QStringLiteral("XDG_STATE_HOME"), path(QStringLiteral(".local/state")));
    environment.insert(QStringLiteral("XDG_CACHE_HOME"), path(QStringLiteral(".cache")));
    environment.insert(QStringLiteral("XDG_RUNTIME_DIR"), path(QStringLiteral(".run")));
    // xcb forces the X11 platform plugin whatever the runner itself uses.
    environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("xcb"));
    // Removed so a scale only comes from Start::scale, which start() sets again when it is not 1.
    environment.remove(QStringLiteral("QT_SCALE_FACTOR"));
    // Removed so a value from the runner's environment never reaches the programs.
    environment.remove(QStringLiteral("TABSLIP_MEMO_DIR"));
    // What the programs keep until they end is their own tests' business, not a journey's.
    environment.insert(QStringLiteral("ASAN_OPTIONS"), QStringLiteral("detect_leaks=0"));
    return environment;
}

Programs::~Programs() {
    // What the screen showed when a journey failed, where the developer asks for it.
    const QString screens = qEnvironmentVariable("JOURNEY_SCREENS");
    // grabWindow(0) captures the whole primary screen; the file is <JOURNEY_SCREENS>/<test
    // function>.png, and a failed save is ignored.
    if (QTest::currentTestFailed() && !screens.isEmpty())
        QGuiApplication::primaryScreen()->grabWindow(0).save(
            QStringLiteral("%1/%2.png")
                .arg(screens, QString::fromLatin1(QTest::currentTestFunction())));
    // Processes that already ended are skipped; each one still running is killed and given up to 5
    // seconds to be reaped.
    for (const auto& process : processes_) {
        if (process->state() == QProcess::NotRunning)
            continue;
        process->kill();
        process->waitForFinished(5000);
    }
}

QProcess* Programs::start(const QString& program, const Start& how) {
    // Each call starts from a fresh environment, so one start's clock, scale or variables never
    // carry into the next.
    QProcessEnvironment environment = home_.environment();
    // A default-constructed QDateTime is invalid and leaves the real clock.
    if (how.clock.isValid()) {
        // The programs read the system clock; libfaketime sets it forward or back for them.
        environment.insert(QStringLiteral("LD_PRELOAD"), QStringLiteral(FAKETIME_LIBRARY));
        // The leading @ makes libfaketime start the clock at that moment and let it run on, e.g.
        // "@2026-12-11 10:00:00".
        environment.insert(QStringLiteral("FAKETIME"),
                           how.clock.toString(QStringLiteral("@yyyy-MM-dd hh:mm:ss")));
        // Monotonic clocks stay real, so timers and waits inside the program are not skewed.
        environment.insert(QStringLiteral("FAKETIME_DONT_FAKE_MONOTONIC"), QStringLiteral("1"));
        // The sanitizer's runtime is loaded after the preloaded library then.
        environment.insert(QStringLiteral("ASAN_OPTIONS"),
                           environment.value(QStringLiteral("ASAN_OPTIONS")) +
                               QStringLiteral(":verify_asan_link_order=0"));
    }
    // Any other value is passed as its shortest decimal text, e.g. 1.5 gives "1.5".
    if (how.scale != 1)
        environment.insert(QStringLiteral("QT_SCALE_FACTOR"), QString::number(how.scale));
    // Each entry splits at its first '=', so "A=b=c" sets A to "b=c", and an entry with no '='
    // sets an empty value; extra variables come last and override everything above.
    for (const QString& variable : how.extraVariables)
        environment.insert(variable.section(u'=', 0, 0), variable.section(u'=', 1));
    auto process = std::make_unique<QProcess>();
    process->setProcessEnvironment(environment);
    process->setWorkingDirectory(how.folder.isEmpty() ? home_.path() : how.folder);
    // Output goes straight to the test's own stdout and stderr, so nothing needs reading from the
    // process.
    process->setProcessChannelMode(QProcess::ForwardedChannels);
    process->start(program, how.arguments);
    // A program that fails to start is still stored and returned; its state is then NotRunning.
    process->waitForStarted();
    processes_.push_back(std::move(process));
    // The pointer stays owned by processes_ and is valid until the Programs object is destroyed.
    return processes_.back().get();
}

bool Programs::ends(QProcess* process, int ms) {
    // Polls every 50 ms with qWait, which keeps processing events; the final state check also
    // counts an end that came just after the deadline.
    const QDeadlineTimer deadline(ms);
    while (process->state() != QProcess::NotRunning && !deadline.hasExpired())
        QTest::qWait(50);
    return process->state() == QProcess::NotRunning;
}

} // namespace journeys
