/*
 * Drives the settings dialog Form2 through its widgets: the picture slot list, the drive, folder
 * and file lists, the mode options and the buttons that change or clear a slot, confirm, cancel
 * and rebuild the daily picture list. Each test builds a Dialog, which seeds state and a temporary
 * folder with pictures and two drive folders, then registers a Form2 factory that open() shows
 * through the window registry. The main window's side is a FakeHost that records each call and can
 * delete itself, so tests check what the dialog asks of it and that the dialog keeps working once
 * it is gone. Results are read from state, from the recorded message boxes, and from VELDOR.DEF
 * and DAYCAL.DEF decoded from code page 932 and split at CR LF.
 */
#include "platform/widgets/fonts.h"
#include "tests/support/suites.h"
#include "views/widgets/settings_dialog.h"

#include "core/settings_file.h"
#include "month_world.h"
#include "platform/core/cp932.h"
#include "views/widgets/picture_host.h"
#include "views/widgets/search_progress.h"

#include <QApplication>
#include <QDir>
#include <QImage>
#include <QPointer>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <sys/stat.h>

using platform::Answer;
using platform::Buttons;
using platform::Icon;
using views::Form2;

namespace {

// The main window as the dialog sees it: every call is recorded.
struct FakeHost final : QObject, views::PictureHost {
    // Host method names in call order; tests compare the whole list, so an extra or reordered call
    // fails.
    QStringList calls;
    // Returned by settingsChecks as the main window's boxes; expectedSettings passes the same
    // array, so the expected file follows whatever values are set here.
    std::array<bool, 13> checks{true,  false, true,  false, false, false, false,
                                false, false, false, false, false, true};
    // Runs after FitWindowToPicture is recorded, so a test can act at that moment, such as
    // unloading the dialog in the middle of its 確定.
    std::function<void()> onFit;
    bool closedByPick = false; // the main window closed while the pick asked its question

    void ShowModePicture() override { calls << QStringLiteral("ShowModePicture"); }
    void FitWindowToPicture() override {
        calls << QStringLiteral("FitWindowToPicture");
        if (onFit)
            onFit();
    }
    // With closedByPick set the host deletes itself here, after recording the call; the QPointer
    // in Dialog then reads null, which tests check.
    void PickDailyPicture() override {
        calls << QStringLiteral("PickDailyPicture");
        if (closedByPick)
            delete this;
    }
    std::array<bool, 13> settingsChecks() const override { return checks; }
};

// Writes a real 16 by 8 image in the given format, making the parent folder first, so the preview
// can load it.
bool makePicture(const QString& path, const char* format) {
    QImage image(16, 8, QImage::Format_RGB32);
    image.fill(Qt::darkCyan);
    return QDir().mkpath(QFileInfo(path).path()) && image.save(path, format);
}

// Writes one byte under the name: enough for the file list to show it, not a picture the preview
// can load.
bool makeFile(const QString& path) {
    return QDir().mkpath(QFileInfo(path).path()) && testing::putFile(path, "x");
}

// A file ending in CR LF splits into its lines plus a final empty string, so 36 lines give 37
// pieces.
QStringList lines(const QString& path) {
    return platform::decodeCp932(testing::fileBytes(path)).split(QStringLiteral("\r\n"));
}

// The dialog opened on its own current folder, which holds a few pictures; drive A is a
// folder with a picture in its root and one below, drive B one with a single picture.
struct Dialog {
    testing::Harness h;
    // The QPointer tells tests whether the host was deleted; host refers to the same object and
    // must not be used once the pointer is null.
    QPointer<FakeHost> hostObject = new FakeHost;
    FakeHost& host = *hostObject;
    QString driveA = h.path(QStringLiteral("driveA/"));
    QString driveB = h.path(QStringLiteral("driveB/"));

    // Slots 1 to 21 get distinct paths that do not exist, so any change shows in slotPaths.
    explicit Dialog(int mode = 1) {
        h.state.ImageMode = qint16(mode);
        h.state.TodayYear = 2026;
        h.state.TodayMonth = 12;
        h.state.TodayDay = 11;
        for (int i = 1; i <= 21; ++i)
            h.state.ImagePaths[size_t(i)] = QStringLiteral("/pics/slot%1.jpg").arg(i);
        // The current folder holds two loadable pictures, a one-byte gif, a text file and a hidden
        // jpg, which lets the file list's filtering be checked.
        QVERIFY(makePicture(h.path(QStringLiteral("b.bmp")), "BMP"));
        QVERIFY(makePicture(h.path(QStringLiteral("a.JPG")), "JPG"));
        QVERIFY(makeFile(h.path(QStringLiteral("c.gif"))));
        QVERIFY(makeFile(h.path(QStringLiteral("notes.txt"))));
        QVERIFY(makeFile(h.path(QStringLiteral(".hidden.jpg"))));
        QVERIFY(makePicture(driveA + QStringLiteral("root.jpg"), "JPG"));
        QVERIFY(makePicture(driveA + QStringLiteral("sub/deep.BMP"), "BMP"));
        QVERIFY(makePicture(driveB + QStringLiteral("only.jpg"), "JPG"));
        // Drive C points at a folder that is never made, so choosing it reports a drive that is
        // not ready.
        const platform::DriveTable drives(
            {{'A', driveA, platform::DriveType::Fixed},
             {'B', driveB, platform::DriveType::Fixed},
             {'C', h.path(QStringLiteral("missing/")), platform::DriveType::Fixed}});
        // The factory copies drives but captures this, so the Dialog must outlive every Form2 it
        // shows.
        h.windows->define<Form2>(
            [this, drives] { return new Form2(h.state, h.services, *h.windows, host, drives); });
    }
    // Deletes the host unless a test already did; the QPointer is then null, and deleting a null
    // pointer does nothing.
    ~Dialog() { delete hostObject.data(); }
    Dialog(const Dialog&) = delete;
    Dialog& operator=(const Dialog&) = delete;
    Form2* open() { return h.windows->show<Form2>(); }
    bool isOpen() const { return h.windows->isLoaded<Form2>(); }
    // Names in the dialog's current folder, where the settings files are written as well.
    QString file(const QString& name) const { return QDir(h.current.path()).filePath(name); }

    static void click(QWidget* button) { QTest::mouseClick(button, Qt::LeftButton); }
    // Clicks the centre of the item's rectangle on the viewport, so the list's own click handling
    // runs as for a user instead of a row being set in code.
    static void clickItem(QListWidget* list, QListWidgetItem* item) {
        QVERIFY(item);
        QTest::mouseClick(list->viewport(), Qt::LeftButton, {},
                          list->visualItemRect(item).center());
    }
    static void clickRow(QListWidget* list, int row) { clickItem(list, list->item(row)); }
    static void clickText(QListWidget* list, const QString& text) {
        const QList<QListWidgetItem*> found = list->findItems(text, Qt::MatchExactly);
        QCOMPARE(found.size(), 1);
        clickItem(list, found.first());
    }
    // The folder list's line for `path`.
    static QListWidgetItem* folderLine(QListWidget* list, const QString& path) {
        for (int row = 0; row < list->count(); ++row) {
            if (list->item(row)->data(Qt::UserRole).toString() == QDir::cleanPath(path))
                return list->item(row);
        }
        return nullptr;
    }
    // Index 0 of ImagePaths is unused, so slot n is at position n - 1 here.
    QStringList slotPaths() const {
        return QStringList(h.state.ImagePaths.begin() + 1, h.state.ImagePaths.end());
    }
};

// Searches the top-level widgets; null once the progress window is gone.
views::SearchProgress* progressWindow() {
    for (QWidget* top : QApplication::topLevelWidgets()) {
        if (auto* progress = qobject_cast<views::SearchProgress*>(top))
            return progress;
    }
    return nullptr;
}

// The settings file is expected to hold what settingsLines makes of the mode, the slot paths and
// the host's checks.
QStringList expectedSettings(const Dialog& d, const QStringList& paths) {
    return core::settingsLines(d.h.state.ImageMode, paths, d.host.checks);
}

} // namespace

class TestForm2 : public QObject {
    Q_OBJECT
private slots:
    // The faces the windows ask for, mapped as the program maps them at start-up.
    void initTestCase() { platform::installFontSubstitutions(); }
    void layout() {
        Dialog d;
        Form2* w = d.open();
        QCOMPARE(w->caption(), QStringLiteral("設定"));
        QCOMPARE(w->clientWidthTwips(), 5490); // 5496 twips is 366.4 pixels
        QCOMPARE(w->clientHeightTwips(), 5415);
        QVERIFY(!(w->windowFlags() & Qt::WindowMaximizeButtonHint));
        QVERIFY(!(w->windowFlags() & Qt::WindowMinimizeButtonHint));
        // Twelve months, eight more entries from 春 to 夜, and 固定 at row 20, the slot ImagePaths[21]
        // holds.
        QCOMPARE(w->List1->count(), 21);
        QCOMPARE(w->List1->item(0)->text(), QStringLiteral("  １月  "));
        QCOMPARE(w->List1->item(9)->text(), QStringLiteral("  10月  "));
        QCOMPARE(w->List1->item(12)->text(), QStringLiteral("   春   "));
        QCOMPARE(w->List1->item(19)->text(), QStringLiteral("   夜   "));
        QCOMPARE(w->List1->item(20)->text(), QStringLiteral("  固定  "));
        QCOMPARE(w->SSOption1[5]->text(), QStringLiteral("日替わり"));
        QCOMPARE(w->SSOption1[3]->parentWidget(), w->SSFrame1);
        QCOMPARE(w->SSOption1[3]->topTwips(), 720);
        // Members of a control array are found by object names of the form name(index).
        QCOMPARE(w->findChild<platform::SSOption*>(QStringLiteral("SSOption1(4)")),
                 w->SSOption1[4]);
        QCOMPARE(w->SSCommand1->caption(), QStringLiteral("確定"));
        QCOMPARE(w->SSCommand1->font().family(), QStringLiteral("ＭＳ 明朝"));
        QCOMPARE(w->SSCommand4->font().family(), QStringLiteral("ＭＳ Ｐゴシック"));
        QCOMPARE(w->SSCommand6->caption(), QStringLiteral("更新"));
        QCOMPARE(w->List1->palette().color(QPalette::Base), QColor(0xFF, 0xFF, 0xE0));
        QCOMPARE(w->Label2->palette().color(QPalette::Window), QColor(0xFF, 0xE0, 0xC0));
        QCOMPARE(w->Drive1->count(), 3);
        // A drive line is its letter, a colon, a space and the cleaned folder path.
        QCOMPARE(w->Drive1->itemText(1), QStringLiteral("B: ") + QDir::cleanPath(d.driveB));
    }

    void opening_data() {
        QTest::addColumn<int>("mode");
        QTest::addColumn<int>("dailyMode");
        // Mode 5 is the daily mode: opening sets DailyMode to 1 for it and to -1 for every other
        // mode.
        for (int mode = 1; mode <= 5; ++mode)
            QTest::addRow("mode %d", mode) << mode << (mode == 5 ? 1 : -1);
    }
    void opening() {
        QFETCH(int, mode);
        Dialog d(mode);
        Form2* w = d.open();
        for (int i = 1; i <= 5; ++i)
            QCOMPARE(w->SSOption1[size_t(i)]->value(), i == mode);
        QTEST(int(d.h.state.DailyMode), "dailyMode");
        QCOMPARE(w->List1->currentRow(), -1);
        QCOMPARE(w->List1->selectedItems().size(), 0);
        QCOMPARE(w->Label1->text(), QString());
        QCOMPARE(w->Label2->text(), QString());
        QVERIFY(!w->Image1->hasPicture());
        QCOMPARE(w->Dir1->path(), QDir::cleanPath(d.h.current.path()));
        // Only the three picture names are listed, in name order whatever their case; notes.txt
        // and .hidden.jpg are left out.
        QCOMPARE(w->File1->count(), 3);
        QCOMPARE(w->File1->item(0)->text(), QStringLiteral("a.JPG"));
        QCOMPARE(w->File1->item(2)->text(), QStringLiteral("c.gif"));
    }

    // Tabbing through the dialog, also after the file list was filled again, neither selects
    // a slot nor chooses a file: "変更" then changes no slot.
    void keyboardFocusChoosesNothing() {
        Dialog d;
        Form2* w = d.open();
        const QStringList paths = d.slotPaths();
        w->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(w));
        // Twenty tabs must reach both lists, so each gets focus without a click; focus alone must
        // leave the current row at -1.
        const auto tabAround = [w] {
            QStringList visited;
            for (int i = 0; i < 20; ++i) {
                QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
                visited << QApplication::focusWidget()->objectName();
            }
            QVERIFY(visited.contains(QStringLiteral("List1")));
            QVERIFY(visited.contains(QStringLiteral("File1")));
        };
        tabAround();
        // Entering a folder fills the file list again; the second round checks that the refill
        // selects no first file either.
        Dialog::clickItem(w->Dir1, Dialog::folderLine(w->Dir1, d.driveA));
        tabAround();
        QCOMPARE(w->List1->currentRow(), -1);
        QCOMPARE(w->File1->currentRow(), -1);
        // With nothing chosen 変更 shows no file and no slot path, and 確定 leaves every slot as it
        // was.
        Dialog::click(w->SSCommand2);
        QCOMPARE(w->Label1->text(), QString());
        QCOMPARE(w->Label2->text(), QString());
        Dialog::click(w->SSCommand1);
        QCOMPARE(d.slotPaths(), paths);
    }

    // The folder list shows the way down from "/" and the sub-folders; one click enters.
    void folderList() {
        Dialog d;
        Form2* w = d.open();
        const QString here = QDir::cleanPath(d.h.current.path());
        QCOMPARE(w->Dir1->item(0)->data(Qt::UserRole).toString(), QStringLiteral("/"));
        QCOMPARE(w->Dir1->currentItem()->data(Qt::UserRole).toString(), here);
        QCOMPARE(w->Dir1->item(w->Dir1->count() - 1)->text().trimmed(), QStringLiteral("driveB"));

        // driveA is drive A's folder, so entering it also moves the drive box to index 0.
        Dialog::clickItem(w->Dir1, Dialog::folderLine(w->Dir1, d.driveA));
        QCOMPARE(w->Dir1->path(), QDir::cleanPath(d.driveA));
        QCOMPARE(w->File1->count(), 1);
        QCOMPARE(w->File1->item(0)->text(), QStringLiteral("root.jpg"));
        QCOMPARE(w->Drive1->currentIndex(), 0);

        Dialog::clickItem(w->Dir1, Dialog::folderLine(w->Dir1, d.driveA + QStringLiteral("sub")));
        QCOMPARE(w->File1->item(0)->text(), QStringLiteral("deep.BMP"));
        Dialog::clickItem(w->Dir1, Dialog::folderLine(w->Dir1, here));
        QCOMPARE(w->Dir1->path(), here);
        QCOMPARE(w->File1->count(), 3);
    }

    // Every sub-folder line opens its own folder, not one below its previous sibling.
    void folderLines_data() {
        QTest::addColumn<QStringList>("folders");
        QTest::addColumn<QString>("open");
        QTest::addColumn<QStringList>("subFolders");
        QTest::newRow("three at the top")
            << QStringList{QStringLiteral("a"), QStringLiteral("B"), QStringLiteral("c")}
            << QString()
            << QStringList{QStringLiteral("a"), QStringLiteral("B"), QStringLiteral("c")};
        // Names with a space or with non-ASCII letters must open their own folders like plain
        // ones.
        QTest::newRow("two levels down")
            << QStringList{QStringLiteral("2025/08/x"), QStringLiteral("2025/旅行"),
                           QStringLiteral("2025/家族 写真")}
            << QStringLiteral("2025")
            << QStringList{QStringLiteral("08"), QStringLiteral("家族 写真"),
                           QStringLiteral("旅行")};
        QTest::newRow("the deepest")
            << QStringList{QStringLiteral("p/q/r/s"), QStringLiteral("p/q/r/t")}
            << QStringLiteral("p/q/r") << QStringList{QStringLiteral("s"), QStringLiteral("t")};
    }
    void folderLines() {
        QFETCH(QStringList, folders);
        QFETCH(QString, open);
        QFETCH(QStringList, subFolders);
        QTemporaryDir root;
        for (const QString& folder : folders)
            QVERIFY(QDir(root.path()).mkpath(folder));
        const QString openPath = QDir::cleanPath(root.path() + u'/' + open);
        const QList<views::FolderLine> lines = views::folderLines(openPath);
        // A path with n slashes has n + 1 lines from the root down to itself, the open folder
        // last: /tmp/x/2025 has three slashes, lines /, /tmp, /tmp/x and /tmp/x/2025, and its
        // sub-folders follow at depth 4.
        const int depth = int(openPath.count(u'/')) + 1;
        QCOMPARE(lines.size(), depth + subFolders.size());
        QCOMPARE(lines[depth - 1].path, openPath);
        for (int i = 0; i < subFolders.size(); ++i) {
            const views::FolderLine& line = lines[depth + i];
            QCOMPARE(line.name, subFolders[i]);
            QCOMPARE(line.path, openPath + u'/' + subFolders[i]);
            QCOMPARE(line.depth, depth);
            // Each line's path must be an existing folder, which catches a path built on a sibling
            // instead of the parent.
            QVERIFY(QFileInfo(line.path).isDir());
        }
    }

    // The second and the last sub-folder of a folder open with a click, as the first does.
    void opensEverySubFolder() {
        Dialog d;
        // zeta comes last among the current folder's sub-folders, so a click on the last row tests
        // the final line.
        QVERIFY(QDir().mkpath(d.h.path(QStringLiteral("zeta/inner"))));
        QVERIFY(makePicture(d.h.path(QStringLiteral("zeta/z.jpg")), "JPG"));
        Form2* w = d.open();
        const QString here = QDir::cleanPath(d.h.current.path());
        // Visiting driveB and coming back rebuilds the folder list before the last row is clicked.
        Dialog::clickItem(w->Dir1, Dialog::folderLine(w->Dir1, d.driveB));
        QCOMPARE(w->Dir1->path(), QDir::cleanPath(d.driveB));
        QCOMPARE(w->File1->item(0)->text(), QStringLiteral("only.jpg"));
        Dialog::clickItem(w->Dir1, Dialog::folderLine(w->Dir1, here));
        QCOMPARE(w->Dir1->item(w->Dir1->count() - 1)->text().trimmed(), QStringLiteral("zeta"));
        Dialog::clickRow(w->Dir1, w->Dir1->count() - 1);
        QCOMPARE(w->Dir1->path(), here + QStringLiteral("/zeta"));
        QCOMPARE(w->File1->count(), 1);
        QCOMPARE(w->File1->item(0)->text(), QStringLiteral("z.jpg"));
    }

    // A name whose path the settings file could not hold as it is, because it has a line break
    // or a character code page 932 stores as another one, is not offered.
    void fileListOffersOnlyStorableNames() {
        Dialog d;
        // Each of these names has a line break or a character whose code page 932 form reads back
        // as another; 夏～秋.jpg, with the other tilde, is storable and is listed.
        for (const char* name : {"夏〜秋.jpg", "line\nfeed.jpg", "carriage\rreturn.BMP", "¥.gif"})
            QVERIFY(makeFile(d.file(QString::fromUtf8(name))));
        QVERIFY(makeFile(d.file(QStringLiteral("夏～秋.jpg"))));
        Form2* w = d.open();
        QStringList offered;
        for (int row = 0; row < w->File1->count(); ++row)
            offered << w->File1->item(row)->text();
        QCOMPARE(offered, (QStringList{QStringLiteral("a.JPG"), QStringLiteral("b.bmp"),
                                       QStringLiteral("c.gif"), QStringLiteral("夏～秋.jpg")}));
    }

    // A drive's root ends in a separator: a file in it gets exactly one.
    void fileInDriveRoot() {
        Dialog d;
        Form2* w = d.open();
        w->Drive1->setCurrentIndex(1);
        QCOMPARE(w->Dir1->path(), QDir::cleanPath(d.driveB));
        Dialog::clickText(w->File1, QStringLiteral("only.jpg"));
        QCOMPARE(w->Label1->text(), QStringLiteral("only.jpg"));
        QVERIFY(w->Image1->hasPicture());
        // Row 20 is the fixed slot, ImagePaths[21].
        Dialog::clickRow(w->List1, 20);
        Dialog::click(w->SSCommand2);
        // driveB already ends in a slash, and the path keeps just that one before the file name.
        QCOMPARE(w->Label2->text(), d.driveB + QStringLiteral("only.jpg"));
        Dialog::click(w->SSCommand1);
        QCOMPARE(d.h.state.ImagePaths[21], d.driveB + QStringLiteral("only.jpg"));
    }

    void joinPath_data() {
        QTest::addColumn<QString>("folder");
        QTest::addColumn<QString>("joined");
        // A separator is added only when the folder does not already end in one.
        QTest::newRow("the root") << QStringLiteral("/") << QStringLiteral("/a.jpg");
        QTest::newRow("a drive root")
            << QStringLiteral("/mnt/d/") << QStringLiteral("/mnt/d/a.jpg");
        QTest::newRow("a folder") << QStringLiteral("/mnt/d") << QStringLiteral("/mnt/d/a.jpg");
    }
    void joinPath() {
        QFETCH(QString, folder);
        QTEST(views::joinPath(folder, QStringLiteral("a.jpg")), "joined");
    }

    void driveNotReady() {
        Dialog d;
        Form2* w = d.open();
        // Index 2 is drive C, whose folder is missing: one error box appears and the box goes back
        // to B, the folder list unchanged.
        w->Drive1->setCurrentIndex(1);
        w->Drive1->setCurrentIndex(2);
        QCOMPARE(d.h.dialogs.asked.size(), 1);
        QCOMPARE(d.h.dialogs.asked[0].text, QStringLiteral("ﾄﾞﾗｲﾌﾞが用意されていません"));
        QCOMPARE(d.h.dialogs.asked[0].title, QStringLiteral("エラー"));
        QCOMPARE(d.h.dialogs.asked[0].icon, Icon::Exclamation);
        QCOMPARE(w->Drive1->currentIndex(), 1);
        QCOMPARE(w->Dir1->path(), QDir::cleanPath(d.driveB));
    }

    // What "変更" and "削除" store, with or without a slot or a file chosen first; "確定"
    // then writes all 36 lines.
    void editAndConfirm_data() {
        QTest::addColumn<int>("slotRow");  // -1: no slot clicked
        QTest::addColumn<QString>("file"); // empty: no file clicked
        QTest::addColumn<int>("button");   // 2 変更, 4 削除
        QTest::addColumn<int>("changedSlot");
        QTest::addColumn<QString>("stored");
        // Row 12 is the spring slot, ImagePaths[13], hence changedSlot 13; changedSlot 0 means no
        // slot changes and an empty stored name means the slot is emptied.
        QTest::newRow("変更 before a slot changes no slot")
            << -1 << QStringLiteral("a.JPG") << 2 << 0 << QString();
        QTest::newRow("削除 before a slot changes no slot")
            << -1 << QString() << 4 << 0 << QString();
        QTest::newRow("変更 before a file empties the slot")
            << 2 << QString() << 2 << 3 << QString();
        QTest::newRow("file given to spring")
            << 12 << QStringLiteral("b.bmp") << 2 << 13 << QStringLiteral("b.bmp");
        QTest::newRow("削除 of the fixed slot")
            << 20 << QStringLiteral("a.JPG") << 4 << 21 << QString();
    }
    void editAndConfirm() {
        QFETCH(int, slotRow);
        QFETCH(QString, file);
        QFETCH(int, button);
        QFETCH(int, changedSlot);
        QFETCH(QString, stored);
        Dialog d(2);
        Form2* w = d.open();
        QStringList paths = d.slotPaths();
        if (!file.isEmpty())
            Dialog::clickText(w->File1, file);
        if (slotRow >= 0)
            Dialog::clickRow(w->List1, slotRow);
        Dialog::click(button == 2 ? w->SSCommand2 : w->SSCommand4);
        // An empty name gives an emptied slot, any other the file's path in the current folder.
        const QString path = stored.isEmpty() ? QString() : d.file(stored);
        // Label2 shows the chosen file's path only after 変更 with a file clicked; 削除, or 変更 without
        // a file, leaves it empty.
        QCOMPARE(w->Label2->text(), button == 2 && !file.isEmpty() ? d.file(file) : QString());
        if (changedSlot > 0)
            paths[changedSlot - 1] = path;
        Dialog::click(w->SSCommand1);

        QVERIFY(!d.isOpen());
        QCOMPARE(d.slotPaths(), paths);
        // Mode 2 is not the daily mode, so 確定 asks the host for the mode picture, then a fit.
        QCOMPARE(d.host.calls, QStringList({QStringLiteral("ShowModePicture"),
                                            QStringLiteral("FitWindowToPicture")}));
        const QString settings = d.file(QStringLiteral("VELDOR.DEF"));
        QCOMPARE(testing::fileBytes(settings), testing::monthFileBytes(expectedSettings(d, paths)));
        // The first of the 36 lines is the mode.
        QCOMPARE(lines(settings).size(), 37); // 36 lines, each ended by CR LF
        QCOMPARE(lines(settings).first(), QStringLiteral("2"));
    }

    // A click on a slot shows its picture; an empty path clears the preview, a missing file or
    // a pipe (never waited on) keeps what was shown.
    void preview() {
        Dialog d;
        d.h.state.ImagePaths[1] = d.file(QStringLiteral("b.bmp"));
        d.h.state.ImagePaths[2].clear();
        d.h.state.ImagePaths[3] = d.file(QStringLiteral("pipe.jpg"));
        // A FIFO under a picture name: opening it for reading blocks until a writer comes, so the
        // preview must not open it and wait.
        QCOMPARE(::mkfifo(qPrintable(d.h.state.ImagePaths[3]), 0600), 0);
        Form2* w = d.open();
        // Row n shows slot n + 1: row 0 is b.bmp, row 1 the emptied slot, row 2 the pipe, row 3 a
        // path that does not exist.
        Dialog::clickRow(w->List1, 0);
        QCOMPARE(w->Label2->text(), d.file(QStringLiteral("b.bmp")));
        QVERIFY(w->Image1->hasPicture());
        Dialog::clickRow(w->List1, 3); // /pics/slot4.jpg does not exist
        QCOMPARE(w->Label2->text(), QStringLiteral("/pics/slot4.jpg"));
        QVERIFY(w->Image1->hasPicture());
        Dialog::clickRow(w->List1, 2);
        QCOMPARE(w->Label2->text(), d.h.state.ImagePaths[3]);
        QVERIFY(w->Image1->hasPicture());
        Dialog::clickRow(w->List1, 1);
        // Only the emptied slot clears the preview.
        QVERIFY(!w->Image1->hasPicture());
    }

    // Only 変更, 削除 and a click on the mode frame mark the settings changed; the options
    // themselves do not. "確定" always applies the mode and shows the picture.
    void confirmWritesOnlyWhenChanged_data() {
        QTest::addColumn<int>("option");
        QTest::addColumn<bool>("clickFrame");
        QTest::addColumn<QStringList>("calls");
        QTest::addColumn<bool>("written");
        const QStringList daily{QStringLiteral("PickDailyPicture"),
                                QStringLiteral("FitWindowToPicture")};
        const QStringList modePicture{QStringLiteral("ShowModePicture"),
                                      QStringLiteral("FitWindowToPicture")};
        // In the daily mode the host is asked for a daily pick instead of the mode picture.
        QTest::newRow("日替わり without changes") << 5 << false << daily << false;
        QTest::newRow("四季変更 without changes") << 2 << false << modePicture << false;
        QTest::newRow("frame clicked") << 3 << true << modePicture << true;
    }
    void confirmWritesOnlyWhenChanged() {
        QFETCH(int, option);
        QFETCH(bool, clickFrame);
        Dialog d(1);
        Form2* w = d.open();
        // An option click sets DailyMode at once; ImageMode waits for 確定.
        Dialog::click(w->SSOption1[size_t(option)]);
        QCOMPARE(int(d.h.state.DailyMode), option == 5 ? 1 : -1);
        if (clickFrame)
            QTest::mouseClick(w->SSFrame1, Qt::LeftButton, {}, QPoint(4, 4));
        Dialog::click(w->SSCommand1);
        QCOMPARE(int(d.h.state.ImageMode), option);
        QTEST(d.host.calls, "calls");
        QTEST(QFile::exists(d.file(QStringLiteral("VELDOR.DEF"))), "written");
        QVERIFY(!d.isOpen());
    }

    void cancelDropsChanges_data() {
        QTest::addColumn<bool>("closeBox");
        QTest::newRow("中止") << false;
        QTest::newRow("close box") << true;
    }
    void cancelDropsChanges() {
        QFETCH(bool, closeBox);
        Dialog d(1);
        Form2* w = d.open();
        const QStringList paths = d.slotPaths();
        // A slot change and the daily option come before the cancel, so there is something to
        // drop.
        Dialog::clickText(w->File1, QStringLiteral("a.JPG"));
        Dialog::clickRow(w->List1, 4);
        Dialog::click(w->SSCommand2);
        Dialog::click(w->SSOption1[5]);
        if (closeBox)
            w->close();
        else
            Dialog::click(w->SSCommand3);
        QVERIFY(!d.isOpen());
        QCOMPARE(d.slotPaths(), paths);
        QCOMPARE(int(d.h.state.ImageMode), 1);
        QCOMPARE(int(d.h.state.DailyMode), 1); // follows the option at once, kept by a cancel
        QVERIFY(d.host.calls.isEmpty());
        QVERIFY(!QFile::exists(d.file(QStringLiteral("VELDOR.DEF"))));
    }

    // The main window's resize may unload the dialog in the middle of "確定": the file is
    // still written. A failed write says so and keeps the dialog open.
    void confirmAfterUnloadOrFailure() {
        {
            Dialog d;
            // Unloads the dialog from inside its own 確定, at the host's fit call; the settings file
            // must still exist afterwards.
            d.host.onFit = [&d] { d.h.windows->unload<Form2>(); };
            Form2* w = d.open();
            Dialog::click(w->SSCommand4);
            Dialog::click(w->SSCommand1);
            QVERIFY(!d.isOpen());
            QVERIFY(QFile::exists(d.file(QStringLiteral("VELDOR.DEF"))));
        }
        {
            Dialog d;
            // A folder named like the settings file makes the write fail.
            QVERIFY(QDir().mkdir(d.file(QStringLiteral("VELDOR.DEF"))));
            Form2* w = d.open();
            Dialog::clickText(w->File1, QStringLiteral("b.bmp"));
            Dialog::clickRow(w->List1, 0);
            Dialog::click(w->SSCommand2);
            Dialog::click(w->SSCommand1);
            // The failure keeps the dialog open, keeps the changed slot in state and shows one
            // error box.
            QVERIFY(d.isOpen());
            QCOMPARE(d.h.dialogs.asked.size(), 1);
            QCOMPARE(d.h.dialogs.asked[0].title, QStringLiteral("エラー"));
            QVERIFY(!d.h.dialogs.asked[0].text.isEmpty());
            QCOMPARE(d.h.state.ImagePaths[1], d.file(QStringLiteral("b.bmp")));
        }
    }

    // The main window closed by its title bar while the dialog stays open, or while the
    // daily pick asks its question: "確定" still applies and writes the slots, with the
    // main window's boxes as last read, and calls nothing of the closed window.
    void confirmWithoutMainWindow_data() {
        QTest::addColumn<bool>("duringPick");
        QTest::newRow("closed before 確定") << false;
        QTest::newRow("closed during the daily pick") << true;
    }
    void confirmWithoutMainWindow() {
        QFETCH(bool, duringPick);
        Dialog d(5);
        Form2* w = d.open();
        // Copied while the host lives; the file must hold these values after the host is gone.
        const std::array<bool, 13> checks = d.host.checks;
        Dialog::clickText(w->File1, QStringLiteral("b.bmp"));
        Dialog::clickRow(w->List1, 0);
        Dialog::click(w->SSCommand2);
        // During the pick the host deletes itself inside PickDailyPicture; otherwise it is deleted
        // before 確定.
        if (duringPick)
            d.host.closedByPick = true;
        else
            delete d.hostObject.data();
        Dialog::click(w->SSCommand1);
        // Either way the host is gone and the dialog closed.
        QVERIFY(d.hostObject.isNull());
        QVERIFY(!d.isOpen());
        QStringList paths = d.slotPaths();
        QCOMPARE(paths[0], d.file(QStringLiteral("b.bmp")));
        QCOMPARE(testing::fileBytes(d.file(QStringLiteral("VELDOR.DEF"))),
                 testing::monthFileBytes(core::settingsLines(5, paths, checks)));
    }

    // The main window closed while every drive is searched: the new list is still written.
    void searchOutlivesMainWindow() {
        Dialog d(5);
        Form2* w = d.open();
        // No to the folder shown, then Yes to every drive.
        d.h.dialogs.answers.append({Answer::No, Answer::Yes});
        // Runs once the search lets events through, so the host is deleted mid-search.
        QTimer::singleShot(0, [&d] { delete d.hostObject.data(); });
        Dialog::click(w->SSCommand6);
        QVERIFY(d.hostObject.isNull());
        // The first two lines are 3 for the three pictures found on drives A and B; C's missing
        // folder adds none.
        QCOMPARE(lines(d.file(QStringLiteral("DAYCAL.DEF"))).mid(0, 2),
                 QStringList({QStringLiteral("3"), QStringLiteral("3")}));
        QCOMPARE(int(d.h.state.DailyTotal), 3);
    }

    void updateNothing_data() {
        QTest::addColumn<QList<Answer>>("answers");
        // Each answer is used by one question: Cancel ends after the first, No, No after the
        // second.
        QTest::newRow("cancel at the first question") << QList<Answer>{Answer::Cancel};
        QTest::newRow("No, No") << QList<Answer>{Answer::No, Answer::No};
    }
    void updateNothing() {
        QFETCH(QList<Answer>, answers);
        Dialog d(5);
        d.h.state.DailyTotal = 7;
        d.h.state.DailyRemaining = 4;
        Form2* w = d.open();
        d.h.dialogs.answers.append(answers);
        Dialog::click(w->SSCommand6);
        QCOMPARE(d.h.dialogs.asked.size(), answers.size());
        QVERIFY(!QFile::exists(d.file(QStringLiteral("DAYCAL.DEF"))));
        QCOMPARE(int(d.h.state.DailyTotal), 7);
        QCOMPARE(int(d.h.state.DailyRemaining), 4);
        QVERIFY(d.host.calls.isEmpty());
    }

    // Yes: the pictures of the folder shown, bitmaps first; the daily mode draws from the
    // new list at once.
    void updateFromFolder_data() {
        QTest::addColumn<int>("mode");
        QTest::addColumn<QStringList>("calls");
        QTest::newRow("daily mode") << 5
                                    << QStringList{QStringLiteral("PickDailyPicture"),
                                                   QStringLiteral("FitWindowToPicture")};
        QTest::newRow("monthly mode") << 1 << QStringList();
    }
    void updateFromFolder() {
        QFETCH(int, mode);
        Dialog d(mode);
        Form2* w = d.open();
        d.h.dialogs.answers.append(Answer::Yes);
        Dialog::click(w->SSCommand6);
        // Two 2s for the two pictures, a 0, today's date built from TodayYear, TodayMonth and
        // TodayDay, then b.bmp before a.JPG as bitmaps come first; the empty last piece comes from
        // the final CR LF.
        const QStringList expected{QStringLiteral("2"),
                                   QStringLiteral("2"),
                                   QStringLiteral("0"),
                                   QStringLiteral("20261211"),
                                   d.file(QStringLiteral("b.bmp")),
                                   d.file(QStringLiteral("a.JPG")),
                                   QString()};
        QCOMPARE(lines(d.file(QStringLiteral("DAYCAL.DEF"))), expected);
        QCOMPARE(int(d.h.state.DailyTotal), 2);
        QCOMPARE(int(d.h.state.DailyRemaining), 2);
        QTEST(d.host.calls, "calls");
        // Unlike 確定, 更新 leaves the dialog open.
        QVERIFY(d.isOpen());
    }

    // No, Yes: every fixed drive of the table, under the hourglass, with the progress window
    // up and "更新" disabled.
    void updateFromDrives() {
        Dialog d(5);
        Form2* w = d.open();
        d.h.dialogs.answers.append({Answer::No, Answer::Yes});
        bool buttonEnabled = true;
        Qt::CursorShape cursor = Qt::ArrowCursor;
        bool progressShown = false;
        // Fires inside the search's event loop and records the state mid-search; after the click
        // returns each of these must be restored.
        QTimer::singleShot(0, [&] {
            buttonEnabled = w->SSCommand6->isEnabled();
            cursor = QApplication::overrideCursor() ? QApplication::overrideCursor()->shape()
                                                    : Qt::ArrowCursor;
            const views::SearchProgress* progress = progressWindow();
            progressShown = progress && progress->isVisible();
        });
        Dialog::click(w->SSCommand6);

        QVERIFY(progressShown);
        QVERIFY(!buttonEnabled);
        QCOMPARE(cursor, Qt::WaitCursor);
        QCOMPARE(QApplication::overrideCursor(), nullptr);
        QVERIFY(w->SSCommand6->isEnabled());
        const QStringList list = lines(d.file(QStringLiteral("DAYCAL.DEF")));
        QCOMPARE(list.mid(0, 4), QStringList({QStringLiteral("3"), QStringLiteral("3"),
                                              QStringLiteral("0"), QStringLiteral("20261211")}));
        // The test fixes no order of drives, so the three paths are sorted before comparing.
        QStringList paths = list.mid(4, 3);
        paths.sort();
        QCOMPARE(paths, QStringList({d.driveA + QStringLiteral("root.jpg"),
                                     d.driveA + QStringLiteral("sub/deep.BMP"),
                                     d.driveB + QStringLiteral("only.jpg")}));
        QCOMPARE(int(d.h.state.DailyTotal), 3);
        QCOMPARE(d.host.calls, QStringList({QStringLiteral("PickDailyPicture"),
                                            QStringLiteral("FitWindowToPicture")}));
    }

    // One search of every drive at a time: the dialog closed and opened again while the search
    // lets events through does not start a second one, nor ask anything.
    void oneDriveSearchAtATime() {
        Dialog d(5);
        Form2* w = d.open();
        d.h.dialogs.answers.append({Answer::No, Answer::Yes});
        // Stays -1 if the timer never ran.
        qsizetype askedDuringSearch = -1;
        QTimer::singleShot(0, [&] {
            // Reopens the dialog and clicks 更新 during the first search; asked must still be 2, the
            // two questions of the first run.
            d.h.windows->unload<Form2>();
            Dialog::click(d.open()->SSCommand6);
            askedDuringSearch = d.h.dialogs.asked.size();
        });
        Dialog::click(w->SSCommand6);
        QCOMPARE(askedDuringSearch, 2);
        QCOMPARE(int(d.h.state.DailyTotal), 3);
        // The flag must be cleared once the search ends.
        QVERIFY(!d.h.state.driveSearchRunning);
    }

    // "中止", the progress window's close box, or the program's end while the search runs:
    // the previous list stays byte for byte, nothing is drawn or asked, and the program's
    // end goes through at once.
    void stoppedSearchKeepsThePreviousList_data() {
        QTest::addColumn<QString>("how");
        QTest::newRow("中止") << QStringLiteral("stop");
        QTest::newRow("close box") << QStringLiteral("close");
        QTest::newRow("program end") << QStringLiteral("quit");
    }
    void stoppedSearchKeepsThePreviousList() {
        QFETCH(QString, how);
        Dialog d(5);
        d.h.state.DailyTotal = 7;
        d.h.state.DailyRemaining = 4;
        // A previous list whose 7 and 4 match state; both must come through unchanged.
        const QByteArray previous("7\r\n4\r\n3\r\n20261210\r\n/p/1.jpg\r\n");
        QVERIFY(testing::putFile(d.file(QStringLiteral("DAYCAL.DEF")), previous));
        Form2* w = d.open();
        d.h.dialogs.answers.append({Answer::No, Answer::Yes});
        // Runs at the search's first letting through of events.
        const auto stopDuringSearch = [&] {
            QTimer::singleShot(0, [&] {
                views::SearchProgress* progress = progressWindow();
                QVERIFY(progress);
                if (how == QStringLiteral("stop"))
                    Dialog::click(progress->stopButton);
                else if (how == QStringLiteral("close"))
                    progress->close();
                else
                    QApplication::quit();
            });
            Dialog::click(w->SSCommand6);
        };
        // Quitting needs a running event loop, so the search starts from inside exec; the exit
        // with 1 after 5 seconds fails the test if the search holds up the quit.
        if (how == QStringLiteral("quit")) {
            QTimer::singleShot(0, stopDuringSearch);
            QTimer::singleShot(5000, [] { QCoreApplication::exit(1); }); // the end held up
            QCOMPARE(QApplication::exec(), 0);
        } else {
            stopDuringSearch();
        }
        QCOMPARE(testing::fileBytes(d.file(QStringLiteral("DAYCAL.DEF"))), previous);
        // The stopped search must leave no Dummy.DEF behind.
        QVERIFY(!QFile::exists(d.file(QStringLiteral("Dummy.DEF"))));
        QCOMPARE(int(d.h.state.DailyTotal), 7);
        QCOMPARE(int(d.h.state.DailyRemaining), 4);
        QVERIFY(d.host.calls.isEmpty());
        QCOMPARE(d.h.dialogs.asked.size(), 2);
        // The progress window must be gone after the stop.
        QCOMPARE(progressWindow(), nullptr);
    }
};

REGISTER_SUITE(TestForm2);

#include "test_settings_dialog.moc"
