/*
 * Drives the memo program's Module1 through a TabslipWorld and checks what Main opens or ends for
 * each command line, how the memo window answers keys and the pointer, when closing windows ends
 * the program, and where the memo file is sought. Each test gets a fresh world built after /proc
 * has become the current directory, so no memo file is found or written. Endings are counted
 * instead of stopping the event loop, so a test can check them after the call returns.
 */
#include "tabslip_world.h"
#include "tests/support/suites.h"

#include "memo/core/memo_location.h"
#include "memo/widgets/memo_editor.h"
#include "memo/widgets/memo_window.h"

#include "platform/core/twips.h"

#include <QDir>
#include <QFileInfo>
#include <QTest>

#include <memory>

using namespace tabslip;
using memo::MemoEditor;
using memo::MemoWindow;

namespace {

// /proc is a filesystem of its own that nobody can write to, even root: with it as the current
// directory the memo file lies at /proc/TABSLIP.DEF, is never found and never written.
const QString UnwritableDrive = QStringLiteral("/proc");

// Lets data rows name a place in twips, the unit the window layout is given in, and hands QTest
// the pixel point it needs.
QPoint pixels(int leftTwips, int topTwips) {
    return platform::pixelPoint(leftTwips, topTwips);
}

// Each slot gets its own world: init builds it after changing directory and cleanup destroys it
// first, so windows and state from one test never reach the next.
class TestModule1 : public QObject {
    Q_OBJECT

    std::unique_ptr<TabslipWorld> world;
    // The directory that was current before init, restored in cleanup so later suites run where
    // they started.
    QString home;

    MemoWindow* memoWindow() const { return world->windows.find<MemoWindow>(); }
    MemoEditor* editor() const { return world->windows.find<MemoEditor>(); }

    // Returns null when Main opens no memo window or the window never becomes exposed, so callers
    // can QVERIFY the result. A settings start returns the memo window as well; the editor is
    // reached through editor().
    MemoWindow* startedIn(const QString& commandLine) {
        if (!world->module.Main(commandLine))
            return nullptr;
        MemoWindow* window = memoWindow();
        // Waiting for exposure keeps key and pointer events from arriving before the window is on
        // screen.
        if (window && !QTest::qWaitForWindowExposed(window))
            return nullptr;
        return window;
    }

private slots:
    void init() {
        home = QDir::currentPath();
        // If the change fails the test stops here, before any world exists that could look for a
        // memo file in the real working directory.
        QVERIFY(QDir::setCurrent(UnwritableDrive));
        world = std::make_unique<TabslipWorld>();
    }
    void cleanup() {
        // The world goes first, while /proc is still current, so whatever its windows do as they
        // close happens there.
        world.reset();
        QDir::setCurrent(home);
    }

    // Each row gives the command line, the titles of other programs' windows and the lock's
    // answer, then the expected outcome: memo window open, settings editor open, and how often the
    // lock was asked for. Example: "/C:1234" with no other windows and a free lock opens both
    // windows and asks once; "/p7" opens nothing and never asks.
    void startRoutine_data() {
        QTest::addColumn<QString>("commandLine");
        QTest::addColumn<QStringList>("otherWindows");
        QTest::addColumn<bool>("lockFree");
        QTest::addColumn<bool>("memoWindowOpen");
        QTest::addColumn<bool>("editorOpen");
        QTest::addColumn<int>("lockRequests");
        const QStringList none;
        const QStringList memoTitle{QStringLiteral("TabSlipです")};
        const QStringList settingsTitle{QStringLiteral("設定です")};
        QTest::newRow("show") << QStringLiteral(" /s") << none << true << true << false << 1;
        QTest::newRow("settings") << QStringLiteral("/C:1234") << none << true << true << true << 1;
        QTest::newRow("preview") << QStringLiteral("/p7") << none << true << false << false << 0;
        QTest::newRow("no switch") << QString() << none << true << false << false << 0;
        QTest::newRow("dash") << QStringLiteral("-S") << none << true << false << false << 0;
        QTest::newRow("letter") << QStringLiteral("S") << none << true << false << false << 0;
        QTest::newRow("other letter")
            << QStringLiteral("/X") << none << true << false << false << 0;
        // A window with either title already on screen makes Main give up before asking for the
        // lock, so the count stays 0.
        QTest::newRow("memo window of a running copy")
            << QStringLiteral("/S") << memoTitle << true << false << false << 0;
        QTest::newRow("settings window of another program")
            << QStringLiteral("/C") << settingsTitle << true << false << false << 0;
        // The lock is asked for once and refused, so nothing opens even though neither title was
        // found.
        QTest::newRow("copy started at the same moment")
            << QStringLiteral("/S") << none << false << false << false << 1;
    }
    void startRoutine() {
        QFETCH(QString, commandLine);
        QFETCH(QStringList, otherWindows);
        QFETCH(bool, lockFree);
        QFETCH(bool, memoWindowOpen);
        QFETCH(bool, editorOpen);
        QFETCH(int, lockRequests);
        world->otherWindows = otherWindows;
        world->lockFree = lockFree;

        // Main returns whether the memo window opened; whenever it returns false the program must
        // have asked to end exactly once.
        QCOMPARE(world->module.Main(commandLine), memoWindowOpen);

        QCOMPARE(world->endings, memoWindowOpen ? 0 : 1);
        QCOMPARE(world->lockRequests, lockRequests);
        QCOMPARE(world->windows.isLoaded<MemoWindow>(), memoWindowOpen);
        QCOMPARE(world->windows.isLoaded<MemoEditor>(), editorOpen);
        // With no windows on screen both titles are asked about, memo title first; rows with a
        // title on screen skip this check.
        if (otherWindows.isEmpty()) {
            QCOMPARE(world->askedTitles,
                     QStringList({QStringLiteral("TabSlipです"), QStringLiteral("設定です")}));
        }
        if (memoWindowOpen)
            QCOMPARE(memoWindow()->caption(), QStringLiteral("TabSlipです"));
        if (editorOpen) {
            QCOMPARE(editor()->caption(), QStringLiteral("設定です"));
            QVERIFY(editor()->isVisible());
            // The editor's combo lists the texts of the memo list held in the world's state.
            QCOMPARE(editor()->Combo1->items(), memo::memoTexts(world->state.List));
        }
    }

    void keyOnTheWindowEnds_data() {
        QTest::addColumn<QString>("commandLine");
        QTest::newRow("show") << QStringLiteral("/S");
        QTest::newRow("settings") << QStringLiteral("/C");
    }
    // In both modes one letter typed on the memo window ends the program once and unloads both
    // windows, the settings editor included.
    void keyOnTheWindowEnds() {
        QFETCH(QString, commandLine);
        MemoWindow* window = startedIn(commandLine);
        QVERIFY(window);
        // Focus goes to the window itself, not its text box, so the key reaches the window's own
        // handling.
        window->setFocus();
        QTest::keyClick(window, Qt::Key_A);
        QCOMPARE(world->endings, 1);
        QVERIFY(!world->windows.isLoaded<MemoWindow>());
        QVERIFY(!world->windows.isLoaded<MemoEditor>());
    }

    // Only a key that types a character counts: Alt on its way to another window does not.
    void onlyCharacterKeysEnd_data() {
        QTest::addColumn<Qt::Key>("key");
        QTest::addColumn<bool>("ends");
        QTest::newRow("letter") << Qt::Key_A << true;
        QTest::newRow("Escape") << Qt::Key_Escape << true;
        QTest::newRow("Enter") << Qt::Key_Return << true;
        QTest::newRow("Alt") << Qt::Key_Alt << false;
        QTest::newRow("Shift") << Qt::Key_Shift << false;
        QTest::newRow("arrow") << Qt::Key_Left << false;
        QTest::newRow("F1") << Qt::Key_F1 << false;
    }
    void onlyCharacterKeysEnd() {
        QFETCH(Qt::Key, key);
        QFETCH(bool, ends);
        MemoWindow* window = startedIn(QStringLiteral("/S"));
        QVERIFY(window);
        window->setFocus();
        QTest::keyClick(window, key);
        // Keys that type a character or act like one (Escape, Enter) end the program; modifiers,
        // arrows and function keys leave it running.
        QCOMPARE(world->endings, ends ? 1 : 0);
    }

    // The window takes keys as it opens; the text box takes them only once clicked into.
    void keyTypedAsTheWindowOpensEnds() {
        MemoWindow* window = startedIn(QStringLiteral("/S"));
        QVERIFY(window);
        // QTRY_VERIFY waits until activation has reached the window; the key is then sent to the
        // QWindow as the window system would send it, without giving any widget focus first.
        window->activateWindow();
        QTRY_VERIFY(window->isActiveWindow());
        QTest::keyClick(window->windowHandle(), Qt::Key_A);
        QCOMPARE(world->endings, 1);
    }

    void keyInTheTextBoxStaysThere() {
        MemoWindow* window = startedIn(QStringLiteral("/S"));
        QVERIFY(window);
        window->activateWindow();
        window->Text1->setFocus();
        QTRY_VERIFY(window->Text1->hasFocus());
        // Escape ends the program from the window but not from the text box, and it inserts
        // nothing there: the text afterwards is exactly "ab".
        QTest::keyClick(window->Text1, Qt::Key_Escape);
        QTest::keyClicks(window->Text1, QStringLiteral("ab"));
        QCOMPARE(world->endings, 0);
        QCOMPARE(window->Text1->toPlainText(), QStringLiteral("ab"));
    }

    // The text box lies at 240, 240 twips; the pointer tests go to the margin around it.
    void mouseOverTheMargin_data() {
        QTest::addColumn<QString>("commandLine");
        QTest::addColumn<QPoint>("at"); // client pixels
        QTest::addColumn<bool>("ends");
        // Pixel 5, 5 is off both axes and lies left of and above the text box, so it is margin; a
        // point with either coordinate 0 is ignored, as the mouse rule treats both lines through
        // the reference point.
        QTest::newRow("margin") << QStringLiteral("/S") << QPoint(5, 5) << true;
        QTest::newRow("line X = 0") << QStringLiteral("/S") << QPoint(0, 5) << false;
        QTest::newRow("line Y = 0") << QStringLiteral("/S") << QPoint(5, 0) << false;
        // 1000, 400 twips lies inside the text box that starts at 240, 240 twips, so the pointer
        // is over the box, not the margin.
        QTest::newRow("over the text box") << QStringLiteral("/S") << pixels(1000, 400) << false;
        QTest::newRow("settings mode") << QStringLiteral("/C") << QPoint(5, 5) << false;
    }
    void mouseOverTheMargin() {
        QFETCH(QString, commandLine);
        QFETCH(QPoint, at);
        QFETCH(bool, ends);
        MemoWindow* window = startedIn(commandLine);
        QVERIFY(window);
        // The default WanderOn is -1, the value for which a move over the margin ends the program
        // instead of moving the window.
        QCOMPARE(world->state.Options.WanderOn, qint16(-1));
        QTest::mouseMove(window, at);
        // QTRY_COMPARE gives the move time to be delivered; the memo window must be unloaded
        // exactly when the program has ended.
        QTRY_COMPARE(world->endings, ends ? 1 : 0);
        QCOMPARE(world->windows.isLoaded<MemoWindow>(), !ends);
    }

    void mouseWhileWanderingThrowsTheWindowIntoTheCorner() {
        MemoWindow* window = startedIn(QStringLiteral("/S"));
        QVERIFY(window);
        // Setting WanderOn to 1 after start turns the margin outcome from ending into moving; the
        // window is first placed at 3000, 2400 twips so the jump to pixel 0, 0 can be seen.
        world->state.Options.WanderOn = 1;
        window->moveTwips(3000, 2400);
        QTRY_COMPARE(window->leftTwips(), 3000);
        QTest::mouseMove(window, QPoint(5, 5));
        QTRY_COMPARE(window->pos(), QPoint(0, 0));
        QCOMPARE(world->endings, 0);
        QVERIFY(world->windows.isLoaded<MemoWindow>());
    }

    void endsWhenTheLastWindowCloses() {
        MemoWindow* window = startedIn(QStringLiteral("/C"));
        QVERIFY(window);
        // Closing the editor alone leaves the memo window, so nothing ends; the program ends only
        // once the memo window closes too.
        QTest::mouseClick(editor()->closeButton, Qt::LeftButton);
        QVERIFY(!world->windows.isLoaded<MemoEditor>());
        QCOMPARE(world->endings, 0);
        window->close();
        QCOMPARE(world->endings, 1);
    }

    // The reverse order: with the memo window closed first, the program keeps running until the
    // editor closes.
    void closingTheMemoWindowLeavesTheSettingsWindow() {
        MemoWindow* window = startedIn(QStringLiteral("/C"));
        QVERIFY(window);
        window->close();
        QCOMPARE(world->endings, 0);
        editor()->close();
        QCOMPARE(world->endings, 1);
    }

    // The drive root is the mount point of the filesystem that holds the current directory.
    void memoFileAtTheRootOfTheCurrentDrive_data() {
        // "/proc/self/fd" lies on the /proc filesystem, so its drive root is /proc, not the folder
        // itself; "/" is its own mount point, giving /TABSLIP.DEF.
        QTest::addColumn<QString>("currentDirectory");
        QTest::addColumn<QString>("path");
        QTest::newRow("the drive root itself")
            << UnwritableDrive << QStringLiteral("/proc/TABSLIP.DEF");
        QTest::newRow("a folder below it")
            << QStringLiteral("/proc/self/fd") << QStringLiteral("/proc/TABSLIP.DEF");
        QTest::newRow("the root filesystem")
            << QStringLiteral("/") << QStringLiteral("/TABSLIP.DEF");
    }
    void memoFileAtTheRootOfTheCurrentDrive() {
        QFETCH(QString, currentDirectory);
        QFETCH(QString, path);
        QVERIFY(QDir::setCurrent(currentDirectory));
        // The result follows the current directory at the moment of the call, so the change just
        // above decides it.
        QCOMPARE(memo::memoFilePath(memo::TabslipMemo), path);
    }

    void saveToAnUnwritableDriveRootFailsVisibly() {
        QVERIFY(startedIn(QStringLiteral("/C")));
        QTest::mouseClick(editor()->saveButton, Qt::LeftButton);
        // The scripted dialogs record each message instead of showing it, so the size proves
        // exactly one was raised.
        QCOMPARE(world->dialogs.asked.size(), 1);
        const platform::ScriptedDialogs::Asked& message = world->dialogs.asked.first();
        QCOMPARE(message.title, QStringLiteral("エラー"));
        QVERIFY2(message.text.contains(QStringLiteral("/proc/TABSLIP.DEF")),
                 qPrintable(message.text));
        // Nothing can be created in /proc, so after the failed save the file must still be absent
        // and the editor still open.
        QVERIFY(!QFileInfo::exists(QStringLiteral("/proc/TABSLIP.DEF")));
        QVERIFY(world->windows.isLoaded<MemoEditor>());
    }
};

} // namespace

REGISTER_SUITE(TestModule1);
#include "test_module1.moc"
