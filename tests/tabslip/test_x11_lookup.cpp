// Runs under xvfb-run (see CMakeLists.txt): other processes open windows on the X display and
// the real program is started with every switch. The same executable plays those other
// processes when started with --child.
#include "platform/session/window_lookup.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>
#include <QWidget>

#include <xcb/xcb.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <functional>
#include <memory>

using platform::topLevelWindowExists;

namespace {

using Connection = std::unique_ptr<xcb_connection_t, decltype(&xcb_disconnect)>;

// Connects to the display named by DISPLAY; the unique_ptr disconnects when it goes out of scope,
// also after a failed connect, since xcb_connect returns a connection that carries the error.
Connection connectToX() {
    return Connection(xcb_connect(nullptr, nullptr), xcb_disconnect);
}

// A connection is opened and dropped only to learn whether a server answers.
bool xServerAnswers() {
    return !xcb_connection_has_error(connectToX().get());
}

// The root window of the first screen listed in the setup.
xcb_window_t rootOf(xcb_connection_t* c) {
    return xcb_setup_roots_iterator(xcb_get_setup(c)).data->root;
}

// Interns the atom, creating it if absent, and returns XCB_ATOM_NONE when no reply arrives; the
// reply is freed here.
xcb_atom_t atom(xcb_connection_t* c, const char* name) {
    const auto cookie = xcb_intern_atom(c, 0, uint16_t(strlen(name)), name);
    xcb_intern_atom_reply_t* reply = xcb_intern_atom_reply(c, cookie, nullptr);
    const xcb_atom_t result = reply ? reply->atom : xcb_atom_t(XCB_ATOM_NONE);
    std::free(reply);
    return result;
}

// The parent reads the helper's stdout line by line; the flush matters because stdout on a pipe is
// not line-buffered.
void announceReady() {
    std::puts("ready");
    std::fflush(stdout);
}

// Another Qt program with a window of this title.
int qtWindowChild(int argc, char** argv) {
    // argv holds the program, --child, the role and the title; runChild checks for the fourth
    // argument before calling.
    QApplication app(argc, argv);
    QWidget window;
    window.setWindowTitle(QString::fromUtf8(argv[3]));
    window.resize(200, 80);
    window.show();
    // Ready is announced only after exposure, so the parent can look the window up at once.
    if (!QTest::qWaitForWindowExposed(&window))
        return 1;
    announceReady();
    return QApplication::exec();
}

// What a window manager leaves behind: the client titled "設定です" in COMPOUND_TEXT only, set
// in a frame window, and listed in _NET_CLIENT_LIST. The root's children show only the frame.
int managedClientChild() {
    const Connection connection = connectToX();
    xcb_connection_t* c = connection.get();
    const xcb_screen_t* screen = xcb_setup_roots_iterator(xcb_get_setup(c)).data;
    const xcb_window_t frame = xcb_generate_id(c);
    const xcb_window_t client = xcb_generate_id(c);
    xcb_create_window(c, XCB_COPY_FROM_PARENT, frame, screen->root, 400, 300, 200, 100, 0,
                      XCB_WINDOW_CLASS_INPUT_OUTPUT, screen->root_visual, 0, nullptr);
    xcb_create_window(c, XCB_COPY_FROM_PARENT, client, frame, 0, 20, 200, 80, 0,
                      XCB_WINDOW_CLASS_INPUT_OUTPUT, screen->root_visual, 0, nullptr);
    // The title is stored as COMPOUND_TEXT in WM_NAME of the client, not the frame, so a lookup
    // walking the root's children alone would miss it.
    const char title[] = "\x1b$)B\xc0\xdf\xc4\xea\xa4\xc7\xa4\xb9";
    xcb_change_property(c, XCB_PROP_MODE_REPLACE, client, XCB_ATOM_WM_NAME,
                        atom(c, "COMPOUND_TEXT"), 8, sizeof title - 1, title);
    // The root's _NET_CLIENT_LIST is replaced by this one client: format 32, one item.
    xcb_change_property(c, XCB_PROP_MODE_REPLACE, screen->root, atom(c, "_NET_CLIENT_LIST"),
                        XCB_ATOM_WINDOW, 32, 1, &client);
    xcb_map_window(c, client);
    xcb_map_window(c, frame);
    // A request with a reply makes the helper wait until the server has handled every earlier
    // request, so windows and properties exist before ready is announced.
    std::free(xcb_get_input_focus_reply(c, xcb_get_input_focus(c), nullptr));
    announceReady();
    // Keeps the windows alive until stdin closes or the process is killed; they vanish with the
    // connection.
    while (std::getchar() != EOF) {
    }
    return 0;
}

// Returns 2 for an unknown role or a qt-window call without a title.
int runChild(int argc, char** argv) {
    if (qstrcmp(argv[2], "qt-window") == 0 && argc >= 4)
        return qtWindowChild(argc, argv);
    if (qstrcmp(argv[2], "managed-ctext") == 0)
        return managedClientChild();
    return 2;
}

// The top-level window titled `title` (by _NET_WM_NAME), or none.
xcb_window_t windowTitled(xcb_connection_t* c, const QString& title) {
    // Searches only direct children of the root, reading _NET_WM_NAME as UTF-8 up to 1024 longs;
    // the first exact match wins.
    xcb_query_tree_reply_t* tree = xcb_query_tree_reply(c, xcb_query_tree(c, rootOf(c)), nullptr);
    if (!tree)
        return XCB_WINDOW_NONE;
    const xcb_atom_t netWmName = atom(c, "_NET_WM_NAME");
    xcb_window_t found = XCB_WINDOW_NONE;
    const xcb_window_t* children = xcb_query_tree_children(tree);
    for (int i = 0; i < xcb_query_tree_children_length(tree) && !found; ++i) {
        const auto cookie =
            xcb_get_property(c, 0, children[i], netWmName, XCB_GET_PROPERTY_TYPE_ANY, 0, 1024);
        xcb_get_property_reply_t* name = xcb_get_property_reply(c, cookie, nullptr);
        if (name && QString::fromUtf8(static_cast<const char*>(xcb_get_property_value(name)),
                                      xcb_get_property_value_length(name)) == title)
            found = children[i];
        std::free(name);
    }
    std::free(tree);
    return found;
}

// Moves the pointer to client pixel 5, 5 of the window: over its margin, off both lines
// through 0, 0.
void pointerToTheMargin(const QString& title, int16_t offset = 5) {
    const Connection c = connectToX();
    // With source NONE and the found window as destination, the pointer lands at offset, offset
    // inside that window.
    xcb_warp_pointer(c.get(), XCB_WINDOW_NONE, windowTitled(c.get(), title), 0, 0, 0, 0, offset,
                     offset);
    xcb_flush(c.get());
}

void pressKeyOn(const QString& title) {
    const Connection c = connectToX();
    // A key press built by hand and sent to the window itself; with propagate off it is not passed
    // on to ancestors.
    xcb_key_press_event_t event{};
    event.response_type = XCB_KEY_PRESS;
    event.detail = 38; // "a" in the server's default keymap
    event.root = rootOf(c.get());
    event.event = windowTitled(c.get(), title);
    event.same_screen = 1;
    xcb_send_event(c.get(), 0, event.event, XCB_EVENT_MASK_KEY_PRESS,
                   reinterpret_cast<const char*>(&event));
    xcb_flush(c.get());
}

const QString MemoTitle = QStringLiteral("TabSlipです");
const QString SettingsTitle = QStringLiteral("設定です");

// Each test starts real processes through child or tabslip and records them in started; cleanup
// kills and deletes them, then waits until neither program title is left on the display.
class TestX11 : public QObject {
    Q_OBJECT

    QTemporaryDir runtime; // the programs' XDG_RUNTIME_DIR, where their lock lies
    QList<QProcess*> started;

    // Starts this executable as a helper and waits up to 10 s per read for its first line; null
    // unless that line is "ready", while the process stays in started for cleanup.
    QProcess* child(const QStringList& arguments) {
        auto* process = new QProcess(this);
        started.append(process);
        process->start(QCoreApplication::applicationFilePath(),
                       QStringList{QStringLiteral("--child")} + arguments);
        while (!process->canReadLine() && process->waitForReadyRead(10000)) {
        }
        return process->readLine() == "ready\n" ? process : nullptr;
    }

    // The real program, in a current directory whose drive holds no memo file.
    QProcess* tabslip(const QString& commandLine) {
        auto* process = new QProcess(this);
        started.append(process);
        // Every copy in a test shares one temporary XDG_RUNTIME_DIR, so copies compete for the
        // same lock while the user's own is never touched.
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert(QStringLiteral("XDG_RUNTIME_DIR"), runtime.path());
        process->setProcessEnvironment(environment);
        // With /proc as working directory the memo file can be neither read nor written.
        process->setWorkingDirectory(QStringLiteral("/proc"));
        // The program's output goes straight to the test's own, so its messages show in the test
        // log.
        process->setProcessChannelMode(QProcess::ForwardedChannels);
        process->start(QStringLiteral(TABSLIP_PROGRAM), QStringList{commandLine});
        return process->waitForStarted() ? process : nullptr;
    }

    // True only for a normal exit with code 0 within 15 s.
    static bool endsAtOnce(QProcess* process) {
        return process->waitForFinished(15000) && process->exitStatus() == QProcess::NormalExit &&
               process->exitCode() == 0;
    }

    // Repeats a stimulus until the program ends: on a busy machine its window can carry its
    // title a moment before the program takes input.
    static bool endsAfter(QProcess* process, const std::function<void(int)>& stimulus) {
        QElapsedTimer waited;
        waited.start();
        // Each attempt waits 300 ms for the exit, so at most about 50 stimuli fit in 15 s; the
        // attempt number lets a stimulus differ between tries.
        for (int attempt = 0; waited.elapsed() < 15000; ++attempt) {
            stimulus(attempt);
            if (process->waitForFinished(300))
                return process->exitStatus() == QProcess::NormalExit && process->exitCode() == 0;
        }
        return false;
    }

    // Kills and waits, so the process is gone before cleanup deletes it.
    static void stop(QProcess* process) {
        process->kill();
        process->waitForFinished();
    }

private slots:
    void initTestCase() {
        if (!xServerAnswers())
            QSKIP("No X server answers; CTest runs these tests under xvfb-run.");
        QVERIFY(runtime.isValid());
    }
    void cleanup() {
        for (QProcess* process : std::as_const(started))
            stop(process);
        qDeleteAll(started);
        started.clear();
        // Waiting until both titles are gone keeps one test's windows from answering the next
        // test's lookups.
        QTRY_VERIFY(!topLevelWindowExists(MemoTitle) && !topLevelWindowExists(SettingsTitle));
    }

    void anotherProgramsWindowByExactTitle() {
        QProcess* other = child({QStringLiteral("qt-window"), SettingsTitle});
        QVERIFY(other);
        QTRY_VERIFY(topLevelWindowExists(SettingsTitle));
        // Neither a shorter title nor one with a trailing space matches: the comparison is exact.
        QVERIFY(!topLevelWindowExists(QStringLiteral("設定で")));
        QVERIFY(!topLevelWindowExists(QStringLiteral("設定です ")));
        QVERIFY(!topLevelWindowExists(MemoTitle));

        QProcess* copy = tabslip(QStringLiteral("/S"));
        QVERIFY(copy);
        // A copy started while another program shows the settings title must end at once with code
        // 0, without its memo window ever appearing.
        QVERIFY(endsAtOnce(copy));
        QVERIFY(!topLevelWindowExists(MemoTitle));

        stop(other);
        QTRY_VERIFY(!topLevelWindowExists(SettingsTitle));
    }

    void managedWindowNamedInCompoundText() {
        // No QTRY here: the helper announces ready only after the server holds its windows, so the
        // lookup must find the client through the client list at once.
        QVERIFY(child({QStringLiteral("managed-ctext")}));
        QVERIFY(topLevelWindowExists(SettingsTitle));
    }

    void switchesWithoutAWindowEndAtOnce_data() {
        QTest::addColumn<QString>("commandLine");
        QTest::newRow("preview") << QStringLiteral("/P");
        QTest::newRow("none") << QString();
        QTest::newRow("dash") << QStringLiteral("-S");
    }
    void switchesWithoutAWindowEndAtOnce() {
        QFETCH(QString, commandLine);
        QProcess* program = tabslip(commandLine);
        QVERIFY(program);
        QVERIFY(endsAtOnce(program));
    }

    void showModeRefusesASecondCopyAndEndsOnTheMouse() {
        // A lower-case switch after a blank starts show mode; a settings copy started next must be
        // turned away and end with code 0 while the first keeps running.
        QProcess* first = tabslip(QStringLiteral(" /s"));
        QVERIFY(first);
        QTRY_VERIFY(topLevelWindowExists(MemoTitle));
        QVERIFY(!topLevelWindowExists(SettingsTitle));

        QProcess* second = tabslip(QStringLiteral("/C"));
        QVERIFY(second);
        QVERIFY(endsAtOnce(second));
        QCOMPARE(first->state(), QProcess::Running);

        QVERIFY(endsAfter(first, [](int attempt) {
            pointerToTheMargin(MemoTitle, int16_t(5 + attempt % 2)); // each warp a movement
        }));
    }

    void settingsModeIgnoresTheMouseAndEndsOnAKey() {
        QProcess* program = tabslip(QStringLiteral("/C:1234"));
        QVERIFY(program);
        QTRY_VERIFY(topLevelWindowExists(MemoTitle) && topLevelWindowExists(SettingsTitle));
        // In settings mode a pointer over the margin must leave the program running for at least a
        // second.
        pointerToTheMargin(MemoTitle);
        QVERIFY(!program->waitForFinished(1000));

        QVERIFY(endsAfter(program, [](int) { pressKeyOn(MemoTitle); }));
    }
};

} // namespace

int main(int argc, char** argv) {
    // A helper is recognised by --child in argv[1] with its role in argv[2], and never builds the
    // test application.
    if (argc >= 3 && qstrcmp(argv[1], "--child") == 0)
        return runChild(argc, argv);
    // Without an X server the tests skip; the application itself still needs a platform.
    if (!xServerAnswers())
        qputenv("QT_QPA_PLATFORM", "offscreen");
    // The offscreen fallback above lets this start without a display, so initTestCase can skip
    // instead of the process aborting.
    QApplication app(argc, argv);
    TestX11 test;
    return QTest::qExec(&test, argc, argv);
}

#include "test_x11_lookup.moc"
