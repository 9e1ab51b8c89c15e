// Runs under xvfb-run (see CMakeLists.txt): each journey starts the real programs in a new
// user's home, drives them with the pointer and the keys at the places their layouts give, and
// checks what they wrote and what the screen shows.
#include "mainwin/core/layout.h"
#include "memo/core/memo_editor_layout.h"
#include "memo/core/memo_program.h"
#include "platform/core/cp932.h"
#include "tests/journeys/desktop.h"
#include "tests/journeys/user_home.h"

#include <QApplication>
#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QScreen>
#include <QSet>
#include <QTest>
#include <QtEndian>

#include <algorithm>
#include <random>

using namespace journeys;

namespace {

// The day every journey starts on, unless it says otherwise.
const QDateTime Today(QDate(2026, 12, 11), QTime(10, 0));

// Places in twips, as the windows' layouts give them.
struct Place {
    int left, top, width, height;
};

QPoint middleOf(const ScreenWindow& window, Place p) {
    return window.middle(p.left, p.top, p.width, p.height);
}

namespace main_window {
const QString Title = QStringLiteral("VELDOR Ver.3.6");
constexpr Place Settings{2400, 2400, 600, 300}; // "設定"
constexpr Place Quit{2400, 2880, 600, 300};     // "終了"
constexpr Place Yearly{3240, 600, 504, 264};    // "年間"
constexpr Place OnTop{960, 3360, 612, 252};     // "前面"
constexpr Place Memo{2400, 3720, 612, 252};     // "メモ"
constexpr Place Monthly{240, 3000, 612, 252};   // "月間"
// Inside the date panel's frame, where the right button opens the window's menu.
constexpr Place MenuSpot{300, 200, 200, 200};

// The side grid's cell of a day of the month.
Place dayCell(QDate day) {
    const int firstWeekday = QDate(day.year(), day.month(), 1).dayOfWeek() % 7 + 1;
    const int cell = day.day() + firstWeekday - 1;
    return {mainwin::layout::ColumnLefts[size_t((cell - 1) % 7)],
            mainwin::layout::RowTops[size_t((cell - 1) / 7)], mainwin::layout::CellSize,
            mainwin::layout::CellSize};
}
} // namespace main_window

namespace settings {
const QString Title = QStringLiteral("設定");
constexpr Place Files{3360, 2400, 1932, 1872};
constexpr Place Slots{240, 3000, 1452, 1848};
constexpr Place Change{1920, 3000, 600, 300};  // "変更"
constexpr Place Confirm{1920, 3760, 600, 300}; // "確定"
constexpr Place Update{2640, 3380, 600, 300};  // "更新"
constexpr Place Design{2640, 3000, 600, 300};  // "作成"
// The strip of the mode frame below its buttons.
constexpr Place ModeFrameFoot{120 + 240, 600 + 1470, 1092, 120};
// The mode buttons 1..5 ("毎月変更" .. "日替わり") in their frame.
Place mode(int index) {
    return {120 + 240, 600 + 240 + 240 * (index - 1), 1092, 252};
}
} // namespace settings

namespace diary {
const QString Title = QStringLiteral("日記");
constexpr Place Text{240, 1300, 5052, 1692};
constexpr Place Save{4560, 240, 600, 300}; // "登録"
} // namespace diary

namespace designer {
const QString Title = QStringLiteral("カレンダー作成");
constexpr Place Preview{180, 240, 3720, 5260};
constexpr Place Show{4150, 220, 600, 300};  // "表示"
constexpr Place Print{4150, 680, 600, 300}; // "印刷"
constexpr Place Save{4152, 5160, 600, 300}; // "保存"
} // namespace designer

namespace yearly {
const QString Title = QStringLiteral("年間カレンダー");
constexpr Place Close{8040, 6240, 600, 300}; // "中止"
} // namespace yearly

// The memo pop-ups and editors of both programs.
namespace memos {
const QString VeldorPopup = QStringLiteral("メモ");
const QString VeldorEditor = QStringLiteral("メモ設定");
const QString TabslipPopup = QStringLiteral("TabSlipです");
const QString TabslipEditor = QStringLiteral("設定です");
// The pop-up's background left of its text box, where clicks step and a double click opens
// the editor.
constexpr Place PopupBackground{30, 150, 150, 300};

Place place(QRect twips) {
    return {twips.x(), twips.y(), twips.width(), twips.height()};
}
Place textBox(const memo::MemoProgram& program) {
    return place(program.textBox);
}
} // namespace memos

QStringList fileLines(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    return platform::decodeCp932(file.readAll()).split(QStringLiteral("\r\n"));
}

// A point of a list box's first line: 10 pixels below its top.
QPoint firstLineOf(const ScreenWindow& window, Place list) {
    return window.at(list.left + 600, list.top + 150);
}

// The picture box of the main window, as large as the window now shows it.
QImage mainPicture(const ScreenWindow& window) {
    const auto client = clientArea(window.id);
    if (!client)
        return {};
    ScreenWindow now = window;
    now.client = *client;
    const QPoint corner = now.at(mainwin::layout::ImageLeft, mainwin::layout::ImageTop);
    return grab(QRect(corner, client->bottomRight() - QPoint(8, 8)));
}

// A photo, not an empty box: many colours.
bool showsAPicture(const QImage& image) {
    QSet<QRgb> colours;
    for (int y = 0; y < image.height(); y += 3)
        for (int x = 0; x < image.width(); x += 3)
            colours.insert(image.pixel(x, y) & 0xF0F0F0);
    return colours.size() >= 20;
}

QRgb mostCommonColour(const QImage& image) {
    QHash<QRgb, int> counts;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            ++counts[image.pixel(x, y)];
    QRgb common = 0;
    int most = -1;
    for (auto it = counts.cbegin(); it != counts.cend(); ++it)
        if (it.value() > most)
            std::tie(common, most) = std::pair(it.key(), it.value());
    return common;
}

// What the control at `box` holds, selected whole and copied as a person copies it.
QString copiedText(const ScreenWindow& window, Place box) {
    click(middleOf(window, box));
    keys(QStringLiteral("ctrl+a"));
    return copyFocusedText();
}

template <class Condition> bool becomes(Condition condition, int ms = 8000) {
    const QDeadlineTimer deadline(ms);
    while (!deadline.hasExpired()) {
        if (condition())
            return true;
        QTest::qWait(100);
    }
    return condition();
}

// A picture box of `window` being mostly `colour`.
bool showsColour(const QImage& picture, QRgb colour) {
    return shareOfColour(picture, colour) > 0.3;
}

// Colour noise: a picture drawn at the screen's own pixels differs from one pixel to the next.
QImage noisePicture(QSize size) {
    QImage picture(size, QImage::Format_RGB32);
    std::mt19937 random(7);
    std::uniform_int_distribution<int> level(0, 255);
    for (int y = 0; y < size.height(); ++y)
        for (int x = 0; x < size.width(); ++x)
            picture.setPixel(x, y, qRgb(level(random), level(random), level(random)));
    return picture;
}

// How much neighbouring screen pixels differ against pixels two apart, in the green channel.
// Noise drawn at the screen's own pixels differs as much either way (near 1); a picture drawn
// at half the resolution and stretched twice as wide changes only every second pixel (near 0.5).
double neighbourContrast(const QImage& image) {
    qint64 one = 0, two = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x + 2 < image.width(); ++x) {
            const int here = qGreen(image.pixel(x, y));
            one += std::abs(here - qGreen(image.pixel(x + 1, y)));
            two += std::abs(here - qGreen(image.pixel(x + 2, y)));
        }
    return two ? double(one) / two : 0;
}

// The print size of a saved Windows bitmap in millimetres, from its pixels and resolution.
QSizeF bitmapMillimetres(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    const QByteArray header = file.read(54);
    if (header.size() < 54 || !header.startsWith("BM"))
        return {};
    const auto field = [&](int offset) {
        return qFromLittleEndian<qint32>(header.data() + offset);
    };
    const qint32 perMetreX = field(38), perMetreY = field(42);
    if (perMetreX <= 0 || perMetreY <= 0)
        return {};
    return {1000.0 * field(18) / perMetreX, 1000.0 * std::abs(field(22)) / perMetreY};
}

} // namespace

class Journeys : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();

    void firstStartWithPhotosInSubfolders();
    void dailyListFromASubfolderChangesNextDay();
    void diaryEntryOutlivesARestart();
    void memoReachesTabslipAtLogin();
    void designedPageIsSavedAndPrinted();
    void smallScreenAtScaleTwo();
    void windowsOfAnOnTopMainWindowStayReachable();
    void memoDeletedInTabslipLeavesVeldor();

private:
    QString launcher() const { return installed_.filePath(QStringLiteral("bin/veldor-launch")); }
    QProcess* startVeldor(Programs& programs, const QDateTime& clock = Today, double scale = 1);
    // "設定" opened from the main window.
    std::optional<ScreenWindow> openSettings(const ScreenWindow& main, qint64 pid);
    // Gives December the first photo of the folder reached by `downs` (see walkFolders), in
    // the monthly mode, and confirms.
    void giveDecemberAPhoto(const ScreenWindow& dialog, const QList<int>& downs);
    // The memo editor opened from the main window's "メモ" and the pop-up.
    std::optional<ScreenWindow> openVeldorMemoEditor(const ScreenWindow& main, qint64 pid);
    // Picks the last entry of the main window's right-button menu, the login reminder.
    void pickLoginMenuEntry(const ScreenWindow& main);

    WindowManager windowManager_;
    QTemporaryDir installed_;
};

void Journeys::initTestCase() {
    QVERIFY2(windowManager_.start(), "openbox did not take the screen");
    QVERIFY(installed_.isValid());
    QProcess install;
    install.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    install.start(QStringLiteral("cmake"),
                  {QStringLiteral("--install"), QStringLiteral(VELDOR_BUILD_DIR),
                   QStringLiteral("--prefix"), installed_.path()});
    QVERIFY(install.waitForFinished(120000));
    QCOMPARE(install.exitCode(), 0);
}

QProcess* Journeys::startVeldor(Programs& programs, const QDateTime& clock, double scale) {
    return programs.start(launcher(), {{QStringLiteral("veldor")}, {}, clock, scale, {}});
}

std::optional<ScreenWindow> Journeys::openSettings(const ScreenWindow& main, qint64 pid) {
    click(middleOf(main, main_window::Settings));
    return waitForWindow(settings::Title, pid, main.scale);
}

// The folder list takes the keys from the file list below it, empty in the data folder the
// dialog opens in: Up and Return open the home folder above that folder, then each step goes
// `down` lines below the open folder and opens that one.
void walkFolders(const ScreenWindow& dialog, const QList<int>& downs) {
    click(middleOf(dialog, settings::Files));
    keys(QStringLiteral("shift+Tab Up Return"));
    for (int down : downs)
        keys(QStringLiteral("Down ").repeated(down) + QStringLiteral("Return"));
}

// Slot 12, December, chosen in the slot list.
void chooseDecember(const ScreenWindow& dialog) {
    click(firstLineOf(dialog, settings::Slots));
    keys(QStringLiteral("Down ").repeated(11).trimmed());
}

void Journeys::giveDecemberAPhoto(const ScreenWindow& dialog, const QList<int>& downs) {
    walkFolders(dialog, downs);
    click(firstLineOf(dialog, settings::Files));
    chooseDecember(dialog);
    click(middleOf(dialog, settings::Change));
    click(middleOf(dialog, settings::mode(1))); // "毎月変更"
    click(middleOf(dialog, settings::Confirm));
}

std::optional<ScreenWindow> Journeys::openVeldorMemoEditor(const ScreenWindow& main, qint64 pid) {
    click(middleOf(main, main_window::Memo));
    const auto popup = waitForWindow(memos::VeldorPopup, pid);
    if (!popup)
        return std::nullopt;
    doubleClick(middleOf(*popup, memos::PopupBackground));
    return waitForWindow(memos::VeldorEditor, pid);
}

void Journeys::pickLoginMenuEntry(const ScreenWindow& main) {
    click(middleOf(main, main_window::MenuSpot), 3);
    // Up in a menu with no entry chosen yet goes to its last entry.
    keys(QStringLiteral("Up Return"));
}

// A new user with photos filed in subfolders starts the installed program, sees one of them,
// then gives December its own photo from the second subfolder and sees it, and the seasons
// still have pictures.
void Journeys::firstStartWithPhotosInSubfolders() {
    UserHome home;
    QVERIFY(home.isValid());
    const QRgb sea = qRgb(20, 90, 220), sunset = qRgb(230, 120, 20), garden = qRgb(30, 170, 60);
    QVERIFY(home.writePhoto(QStringLiteral("Pictures/2025/旅行/海.jpg"), sea));
    QVERIFY(home.writePhoto(QStringLiteral("Pictures/2025/旅行/夕日.jpg"), sunset));
    QVERIFY(home.writePhoto(QStringLiteral("Pictures/家族/庭.jpg"), garden));
    Programs programs(home);
    QProcess* veldor = startVeldor(programs);
    const auto main = waitForWindow(main_window::Title, veldor->processId());
    QVERIFY2(main, "no main window");
    QVERIFY2(!windowShown(QStringLiteral("メッセージ"), veldor->processId()),
             "the first start asks a question");
    const QImage first = mainPicture(*main);
    QVERIFY2(showsColour(first, sea) || showsColour(first, sunset) || showsColour(first, garden),
             "the first start shows none of the user's photos");

    auto dialog = openSettings(*main, veldor->processId());
    QVERIFY2(dialog, "no settings dialog");
    // Home, "Pictures" below it, then "家族", the second folder in there.
    giveDecemberAPhoto(*dialog, {1, 2});
    const QString settingsFile = home.path(QStringLiteral("Veldor/VELDOR.DEF"));
    const QString gardenPath = home.path(QStringLiteral("Pictures/家族/庭.jpg"));
    QVERIFY2(becomes([&] { return fileLines(settingsFile).value(12) == gardenPath; }),
             "December's photo is not saved");
    QCOMPARE(fileLines(settingsFile).value(0).trimmed(), QStringLiteral("1"));
    QVERIFY2(becomes([&] { return showsColour(mainPicture(*main), garden); }),
             "December's photo is not shown");

    dialog = openSettings(*main, veldor->processId());
    QVERIFY2(dialog, "no settings dialog the second time");
    click(middleOf(*dialog, settings::mode(2))); // "四季変更"
    click(middleOf(*dialog, settings::Confirm));
    QVERIFY2(becomes([&] { return !showsColour(mainPicture(*main), garden); }),
             "still December's photo");
    QVERIFY2(showsAPicture(mainPicture(*main)), "winter has no picture");
}

// A daily list made with "更新" from a subfolder gives one of its photos today and another
// one the next day.
void Journeys::dailyListFromASubfolderChangesNextDay() {
    UserHome home;
    QVERIFY(home.isValid());
    const QList<QRgb> family = {qRgb(200, 40, 40), qRgb(40, 40, 200), qRgb(220, 200, 30)};
    QVERIFY(home.writePhoto(QStringLiteral("Pictures/2025/旅行/海.jpg"), qRgb(20, 160, 160)));
    for (int i = 0; i < family.size(); ++i)
        QVERIFY(home.writePhoto(QStringLiteral("Pictures/家族/%1.jpg").arg(i + 1), family[i]));
    const auto familyColourShown = [&](const ScreenWindow& main) {
        const QImage picture = mainPicture(main);
        for (int i = 0; i < family.size(); ++i)
            if (showsColour(picture, family[i]))
                return i;
        return -1;
    };
    Programs programs(home);
    QProcess* veldor = startVeldor(programs);
    auto main = waitForWindow(main_window::Title, veldor->processId());
    QVERIFY2(main, "no main window");
    const auto dialog = openSettings(*main, veldor->processId());
    QVERIFY2(dialog, "no settings dialog");
    walkFolders(*dialog, {1, 2});
    click(middleOf(*dialog, settings::Update));
    // "フォルダを指定しますか…": yes, this folder.
    QVERIFY2(answerMessage(QStringLiteral("メッセージ"), veldor->processId(), QStringLiteral("y")),
             "no question which pictures to list");
    const QString listFile = home.path(QStringLiteral("Veldor/DAYCAL.DEF"));
    QVERIFY2(becomes([&] {
                 const QStringList lines = fileLines(listFile);
                 return std::ranges::all_of(QList<int>{1, 2, 3}, [&](int i) {
                     return lines.contains(
                         home.path(QStringLiteral("Pictures/家族/%1.jpg").arg(i)));
                 });
             }),
             "the daily list does not hold the folder's photos");
    click(middleOf(*dialog, settings::mode(5))); // "日替わり"
    // Only a click on the mode frame itself marks the mode as changed, so that "確定" saves it.
    click(middleOf(*dialog, settings::ModeFrameFoot));
    click(middleOf(*dialog, settings::Confirm));
    int today = -1;
    QVERIFY2(becomes([&] { return (today = familyColourShown(*main)) >= 0; }),
             "none of the listed photos is shown");
    click(middleOf(*main, main_window::Quit));
    QVERIFY2(Programs::ends(veldor), "終了 does not end the program");

    veldor = startVeldor(programs, Today.addDays(1));
    main = waitForWindow(main_window::Title, veldor->processId());
    QVERIFY2(main, "no main window the next day");
    int tomorrow = -1;
    QVERIFY2(becomes([&] { return (tomorrow = familyColourShown(*main)) >= 0; }),
             "none of the listed photos is shown the next day");
    QVERIFY2(tomorrow != today, "the same photo the next day");
}

// An entry typed as soon as the diary opens is saved, and after "終了" and a new start its day
// is marked and the entry reads back.
void Journeys::diaryEntryOutlivesARestart() {
    UserHome home;
    QVERIFY(home.isValid());
    Programs programs(home);
    QProcess* veldor = startVeldor(programs);
    auto main = waitForWindow(main_window::Title, veldor->processId());
    QVERIFY2(main, "no main window");
    const QDate day(2026, 12, 16);
    const Place cell = main_window::dayCell(day);
    const QString entry = QStringLiteral("Enoshima: 夕日がきれいだった");
    click(middleOf(*main, cell));
    const auto opened = waitForWindow(diary::Title, veldor->processId());
    QVERIFY2(opened, "no diary");
    click(middleOf(*opened, diary::Text));
    typeText(entry);
    click(middleOf(*opened, diary::Save));
    const QString monthFile = home.path(QStringLiteral("Veldor/202612.CAL"));
    QVERIFY2(becomes([&] { return fileLines(monthFile).contains(entry); }),
             "the entry is not saved");
    click(middleOf(*main, main_window::Quit));
    QVERIFY2(Programs::ends(veldor), "終了 does not end the program");

    veldor = startVeldor(programs);
    main = waitForWindow(main_window::Title, veldor->processId());
    QVERIFY2(main, "no main window after the restart");
    // A marked day's cell has its own background; the next day's is the grid's grey.
    const auto backgroundOf = [&](QDate d) {
        const Place c = main_window::dayCell(d);
        return mostCommonColour(grab(main->area(c.left, c.top, c.width, c.height)));
    };
    const QRgb grey = qRgb(0xC0, 0xC0, 0xC0);
    QCOMPARE(backgroundOf(day.addDays(1)), grey);
    QVERIFY2(backgroundOf(day) != grey, "the diary day is not marked");
    click(middleOf(*main, cell));
    const auto reopened = waitForWindow(diary::Title, veldor->processId());
    QVERIFY2(reopened, "no diary after the restart");
    QCOMPARE(copiedText(*reopened, diary::Text), entry);
}

// A memo added in Veldor's memo editor shows in Tabslip started as the login entry starts it;
// the main window's menu switches that entry on and off.
void Journeys::memoReachesTabslipAtLogin() {
    UserHome home;
    QVERIFY(home.isValid());
    Programs programs(home);
    QProcess* veldor = startVeldor(programs);
    const auto main = waitForWindow(main_window::Title, veldor->processId());
    QVERIFY2(main, "no main window");
    const auto editor = openVeldorMemoEditor(*main, veldor->processId());
    QVERIFY2(editor, "no memo editor");
    const memo::EditorLayout places = memo::editorLayout(memo::VeldorMemo);
    const QString memoText = QStringLiteral("Dentist 歯医者 15:00");
    click(middleOf(*editor, memos::place(places.combo)));
    typeText(memoText);
    click(middleOf(*editor, memos::place(places.add)));
    click(middleOf(*editor, memos::place(places.save)));
    const QString memoFile = home.path(QStringLiteral("Veldor/TABSLIP.DEF"));
    QVERIFY2(becomes([&] { return fileLines(memoFile).contains(memoText); }),
             "the memo is not saved");

    const QString entryFile = home.path(QStringLiteral(".config/autostart/tabslip.desktop"));
    const QString rulesFile = home.path(QStringLiteral("Veldor/VELDOR.INI"));
    const QByteArray rules = [&] {
        QFile file(rulesFile);
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }();
    const auto rulesKept = [&] {
        QFile file(rulesFile);
        return (file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray()) == rules;
    };
    QVERIFY(!QFile::exists(entryFile));
    pickLoginMenuEntry(*main);
    QVERIFY2(becomes([&] { return QFile::exists(entryFile); }), "the menu writes no login entry");
    QVERIFY(rulesKept());

    QFile entry(entryFile);
    QVERIFY(entry.open(QIODevice::ReadOnly));
    QString exec;
    for (const QString& line : QString::fromUtf8(entry.readAll()).split(u'\n'))
        if (line.startsWith(QStringLiteral("Exec=")))
            exec = line.mid(5);
    const QStringList command = QProcess::splitCommand(exec);
    QVERIFY2(!command.isEmpty(), "the login entry starts nothing");
    QProcess* tabslip =
        programs.start(command.first(), {command.mid(1), home.path(), Today, 1, {}});
    const auto popup = waitForWindow(memos::TabslipPopup, tabslip->processId());
    QVERIFY2(popup, "Tabslip shows no memo");
    QCOMPARE(copiedText(*popup, memos::textBox(memo::TabslipMemo)), memoText);

    pickLoginMenuEntry(*main);
    QVERIFY2(becomes([&] { return !QFile::exists(entryFile); }), "the login entry stays");
    QVERIFY(rulesKept());
}

// A page designed with December's photo is saved as a bitmap that prints at A4 size and
// printed to a PDF file without a printer; the messages name both files.
void Journeys::designedPageIsSavedAndPrinted() {
    UserHome home;
    QVERIFY(home.isValid());
    const QRgb garden = qRgb(30, 170, 60);
    QVERIFY(home.writePhoto(QStringLiteral("Pictures/家族/庭.jpg"), garden, {600, 800}));
    Programs programs(home);
    QProcess* veldor = startVeldor(programs);
    const qint64 pid = veldor->processId();
    const auto main = waitForWindow(main_window::Title, pid);
    QVERIFY2(main, "no main window");
    auto dialog = openSettings(*main, pid);
    QVERIFY2(dialog, "no settings dialog");
    giveDecemberAPhoto(*dialog, {1, 1});
    QVERIFY2(becomes([&] { return !windowShown(settings::Title, pid); }), "設定 stays open");
    dialog = openSettings(*main, pid);
    QVERIFY2(dialog, "no settings dialog the second time");
    chooseDecember(*dialog);
    click(middleOf(*dialog, settings::Design));
    const auto designer = waitForWindow(designer::Title, pid);
    QVERIFY2(designer, "no designer");
    // "表示" again where the first click came before the window took clicks.
    QVERIFY2(becomes(
                 [&] {
                     click(middleOf(*designer, designer::Show));
                     const Place p = designer::Preview;
                     return becomes(
                         [&] {
                             return shareOfColour(
                                        grab(designer->area(p.left, p.top, p.width, p.height)),
                                        garden) > 0.1;
                         },
                         3000);
                 },
                 9000),
             "the page shows no photo");

    click(middleOf(*designer, designer::Save));
    // "保存イメージを作成しますか？", "保存しますか？", then where it was saved.
    for (int question = 0; question < 3; ++question)
        QVERIFY(answerMessage(QStringLiteral("保存"), pid));
    const QString bitmap = home.path(QStringLiteral("Veldor/VD202612.BMP"));
    QVERIFY2(QFile::exists(bitmap), "no bitmap saved");
    const QSizeF printed = bitmapMillimetres(bitmap);
    QVERIFY2(std::abs(printed.width() - 210) < 5 && std::abs(printed.height() - 297) < 5,
             qPrintable(QStringLiteral("the bitmap prints at %1×%2 mm")
                            .arg(printed.width())
                            .arg(printed.height())));

    click(middleOf(*designer, designer::Print));
    // "印刷しますか？", then where the page went.
    QVERIFY(answerMessage(QStringLiteral("印刷"), pid));
    QVERIFY(answerMessage(QStringLiteral("印刷"), pid));
    const QString pdf = home.path(QStringLiteral("Veldor/カレンダー作成.pdf"));
    QFile page(pdf);
    QVERIFY(page.open(QIODevice::ReadOnly));
    QVERIFY(page.read(5) == "%PDF-");
}

// On a small screen at twice the scale, "確定" and the designer's "印刷" are within reach, and
// the picture is drawn at the screen's own pixels.
void Journeys::smallScreenAtScaleTwo() {
    const QSize screen = QGuiApplication::primaryScreen()->size();
    if (screen != QSize(1024, 768))
        QSKIP("runs on a 1024×768 screen of its own (test_journeys_small_screen)");
    UserHome home;
    QVERIFY(home.isValid());
    QVERIFY(
        home.writePicture(QStringLiteral("Pictures/アルバム/細部.bmp"), noisePicture({800, 1000})));
    Programs programs(home);
    QProcess* veldor = startVeldor(programs, Today, 2);
    const qint64 pid = veldor->processId();
    const auto main = waitForWindow(main_window::Title, pid, 2);
    QVERIFY2(main, "no main window");
    auto dialog = openSettings(*main, pid);
    QVERIFY2(dialog, "no settings dialog");
    QVERIFY2(QRect(QPoint(), screen).contains(middleOf(*dialog, settings::Confirm)),
             "確定 is off the screen");
    giveDecemberAPhoto(*dialog, {1, 1});
    const QString settingsFile = home.path(QStringLiteral("Veldor/VELDOR.DEF"));
    QVERIFY2(becomes([&] {
                 return fileLines(settingsFile).value(12) ==
                        home.path(QStringLiteral("Pictures/アルバム/細部.bmp"));
             }),
             "確定 did not save December's picture");
    QTest::qWait(500);
    const QImage picture = mainPicture(*main);
    QVERIFY2(showsAPicture(picture), "no picture");
    // Inside the picture box's frame.
    const QImage inside = picture.copy(picture.rect().adjusted(8, 8, -16, -16));
    const double contrast = neighbourContrast(inside);
    QVERIFY2(contrast > 0.75,
             qPrintable(QStringLiteral("the picture is drawn at half the screen's pixels: "
                                       "neighbour contrast %1")
                            .arg(contrast)));

    dialog = openSettings(*main, pid);
    QVERIFY2(dialog, "no settings dialog the second time");
    chooseDecember(*dialog);
    click(middleOf(*dialog, settings::Design));
    const auto designer = waitForWindow(designer::Title, pid, 2);
    QVERIFY2(designer, "no designer");
    QVERIFY2(QRect(QPoint(), screen).contains(middleOf(*designer, designer::Print)),
             "印刷 is off the screen");
    click(middleOf(*designer, designer::Show));
    click(middleOf(*designer, designer::Print));
    QVERIFY(answerMessage(QStringLiteral("印刷"), pid));
    QVERIFY(answerMessage(QStringLiteral("印刷"), pid));
    QVERIFY(QFile::exists(home.path(QStringLiteral("Veldor/カレンダー作成.pdf"))));
}

// With "前面" checked, "設定" and "年間" open above the main window and take clicks where they
// overlap it; closed by its title bar while "月間" is open, the main window comes back when the
// program is started again.
void Journeys::windowsOfAnOnTopMainWindowStayReachable() {
    UserHome home;
    QVERIFY(home.isValid());
    Programs programs(home);
    QProcess* veldor = startVeldor(programs);
    const qint64 pid = veldor->processId();
    const auto first = waitForWindow(main_window::Title, pid);
    QVERIFY2(first, "no main window");
    click(middleOf(*first, main_window::OnTop));
    // Staying on top makes the main window a new X window.
    QVERIFY(becomes([&] { return !windowShown(main_window::Title) || !clientArea(first->id); }));
    const auto main = waitForWindow(main_window::Title, pid);
    QVERIFY2(main, "the main window did not come back on top");

    // Two modes chosen in turn where "設定" overlaps the main window: each click reaches it
    // when the two pictures differ.
    QList<QImage> shown;
    for (const int mode : {2, 1}) { // "四季変更", "毎月変更"
        const auto dialog = openSettings(*main, pid);
        QVERIFY2(dialog, "no settings dialog");
        const QPoint button = middleOf(*dialog, settings::mode(mode));
        QVERIFY2(main->client.contains(button), "the mode buttons do not overlap the main window");
        click(button);
        click(middleOf(*dialog, settings::Confirm));
        QVERIFY2(becomes([&] { return !windowShown(settings::Title, pid); }),
                 "確定 did not close 設定");
        QTest::qWait(500);
        shown.append(mainPicture(*main));
    }
    QVERIFY2(shown[0] != shown[1], "a click on a mode did not reach 設定");

    click(middleOf(*main, main_window::Yearly));
    const auto year = waitForWindow(yearly::Title, pid);
    QVERIFY2(year, "no yearly calendar");
    // The side of the main window the calendar covers: its white page, not the grey window.
    const QRect covered = year->client.intersected(
        QRect(main->client.topLeft(), main->at(mainwin::layout::ImageLeft, 3000)));
    QVERIFY(covered.width() > 20 && covered.height() > 20);
    QVERIFY2(shareOfColour(grab(covered), qRgb(255, 255, 255)) > 0.5,
             "the yearly calendar is under the main window");
    click(middleOf(*year, yearly::Close));
    QVERIFY2(becomes([&] { return !windowShown(yearly::Title, pid); }),
             "the yearly calendar's 中止 did not close it");

    click(middleOf(*main, main_window::Monthly));
    QVERIFY2(waitForWindow(QStringLiteral("月間予定表"), pid), "no monthly list");
    click(middleOf(*main, main_window::MenuSpot));
    keys(QStringLiteral("alt+F4"));
    QVERIFY2(becomes([&] { return !windowShown(main_window::Title, pid); }),
             "Alt+F4 did not close the main window");
    QVERIFY(windowShown(QStringLiteral("月間予定表"), pid));
    QCOMPARE(veldor->state(), QProcess::Running);

    QProcess* again = startVeldor(programs);
    QVERIFY2(Programs::ends(again), "the second start runs on");
    QVERIFY2(waitForWindow(main_window::Title, pid), "the main window did not come back");
}

// A memo deleted and saved in Tabslip's editor is gone from Veldor's pop-up.
void Journeys::memoDeletedInTabslipLeavesVeldor() {
    UserHome home;
    QVERIFY(home.isValid());
    Programs programs(home);
    QProcess* veldor = startVeldor(programs);
    const qint64 pid = veldor->processId();
    const auto main = waitForWindow(main_window::Title, pid);
    QVERIFY2(main, "no main window");
    const auto editor = openVeldorMemoEditor(*main, pid);
    QVERIFY2(editor, "no memo editor");
    const memo::EditorLayout veldorPlaces = memo::editorLayout(memo::VeldorMemo);
    const QStringList memoTexts = {QStringLiteral("Milk 牛乳"), QStringLiteral("Bank 銀行")};
    for (const QString& text : memoTexts) {
        click(middleOf(*editor, memos::place(veldorPlaces.combo)));
        keys(QStringLiteral("ctrl+a BackSpace"));
        typeText(text);
        click(middleOf(*editor, memos::place(veldorPlaces.add)));
    }
    click(middleOf(*editor, memos::place(veldorPlaces.save)));
    const QString memoFile = home.path(QStringLiteral("Veldor/TABSLIP.DEF"));
    QVERIFY2(becomes([&] {
                 const QStringList lines = fileLines(memoFile);
                 return lines.contains(memoTexts[0]) && lines.contains(memoTexts[1]);
             }),
             "the memos are not saved");

    QProcess* tabslip = programs.start(
        launcher(), {{QStringLiteral("tabslip"), QStringLiteral("/C")}, {}, Today, 1, {}});
    const auto tabslipEditor = waitForWindow(memos::TabslipEditor, tabslip->processId());
    QVERIFY2(tabslipEditor, "no Tabslip editor");
    const memo::EditorLayout places = memo::editorLayout(memo::TabslipMemo);
    // The memo Veldor's pop-up shows now is the one deleted: chosen in Tabslip's list, which
    // stays open under the memo's text line, by Home or End.
    const auto popup = waitForWindow(memos::VeldorPopup, pid);
    QVERIFY2(popup, "no memo pop-up");
    const QString deleted = copiedText(*popup, memos::textBox(memo::VeldorMemo));
    QVERIFY2(memoTexts.contains(deleted), qPrintable(deleted));
    const Place textLine{places.combo.x(), places.combo.y(), places.combo.width(), 300};
    for (const QString& key : {QStringLiteral("Home"), QStringLiteral("End")}) {
        click(tabslipEditor->at(places.combo.center().x(), places.combo.bottom() - 150));
        keys(key);
        if (copiedText(*tabslipEditor, textLine) == deleted)
            break;
    }
    QCOMPARE(copiedText(*tabslipEditor, textLine), deleted);
    click(middleOf(*tabslipEditor, memos::place(places.remove)));
    click(middleOf(*tabslipEditor, memos::place(places.save)));
    QVERIFY2(becomes([&] { return !fileLines(memoFile).contains(deleted); }),
             "Tabslip did not delete the memo");

    QSet<QString> shown;
    // The pop-up shows the memos in turn, each for two seconds.
    for (int look = 0; look < 8; ++look) {
        shown.insert(copiedText(*popup, memos::textBox(memo::VeldorMemo)));
        QTest::qWait(500);
    }
    QVERIFY2(!shown.contains(deleted), "Veldor still shows the deleted memo");
    QVERIFY(shown.contains(memoTexts[0] == deleted ? memoTexts[1] : memoTexts[0]));

    // Veldor's editor, open all along, saves what is there now.
    QVERIFY2(windowShown(memos::VeldorEditor, pid), "Veldor's memo editor closed");
    const QDateTime tabslipSaved = QFileInfo(memoFile).lastModified();
    click(middleOf(*editor, memos::place(veldorPlaces.save)));
    QVERIFY2(becomes([&] { return QFileInfo(memoFile).lastModified() != tabslipSaved; }),
             "Veldor's 登録 saved nothing");
    QVERIFY2(!fileLines(memoFile).contains(deleted), "Veldor wrote the deleted memo back");
}

QTEST_MAIN(Journeys)
#include "test_journeys.moc"
