/*
 * Checks how a new daily list is built: the questions that choose between one folder and all
 * drives, the folder listing with its limit, and how an empty result or a failed write leaves the
 * previous DAYCAL.DEF untouched. Every test runs in a fresh Workspace that serves as the current
 * directory, builds with a fixed date, and checks the ListBuild result against the list file read
 * back. Dialogs are compared as "text|title" in the order they were shown, so the expected number
 * of messages is checked too.
 */
#include "fixture.h"
#include "pictures/daily_list.h"
#include "pictures/picture_search.h"
#include "platform/core/drives.h"
#include "platform/core/textfile.h"
#include "tests/support/scripted_messages.h"
#include "tests/support/suites.h"

#include <QTest>

#include <memory>

using namespace pictures;
using platform::Answer;

// Lets ListSource sit in a QTest data column.
Q_DECLARE_METATYPE(pictures::ListSource)

namespace {

// Every list built here gets the stamp 20261211.
const QDate Today(2026, 12, 11);
const QString NothingFound = QStringLiteral("　　画像ファイルがありません。作成に失敗しました。");
const QString TooMany = QStringLiteral("　　ファイル数オーバーフローです。");
const QString Broken = QStringLiteral("　　日替わり(DAYCAL.DEF)ファイルがおかしい。");

QStringList listOnDisk() {
    return platform::readLines(dailyListFile()).value_or(QStringList{QStringLiteral("<none>")});
}

QStringList messages(const platform::ScriptedMessages& dialogs) {
    QStringList all;
    for (const auto& asked : dialogs.asked)
        all.append(asked.text + QLatin1Char('|') + asked.title);
    return all;
}

} // namespace

class PictureSearchTest : public QObject {
    Q_OBJECT
private slots:
    void init() { workspace_ = std::make_unique<Workspace>(); }
    void cleanup() { workspace_.reset(); }
    void asksForTheSource_data();
    void asksForTheSource();
    void folderList();
    void folderListCutAtTheLimit();
    void emptyFolderKeepsThePreviousList();
    void allDrivesWithoutPictures();
    void fileErrorKeepsThePreviousList();

private:
    std::unique_ptr<Workspace> workspace_;
};

void PictureSearchTest::asksForTheSource_data() {
    QTest::addColumn<QList<Answer>>("answers");
    QTest::addColumn<ListSource>("source");
    // Cancel at the first question chooses nothing and asks no more.
    QTest::newRow("cancel") << QList<Answer>{Answer::Cancel} << ListSource::None;
    QTest::newRow("a folder") << QList<Answer>{Answer::Yes} << ListSource::Folder;
    // No leads to a second question about all drives; No there also chooses nothing.
    QTest::newRow("no, then no") << QList<Answer>{Answer::No, Answer::No} << ListSource::None;
    QTest::newRow("all drives") << QList<Answer>{Answer::No, Answer::Yes} << ListSource::AllDrives;
}

void PictureSearchTest::asksForTheSource() {
    QFETCH(QList<Answer>, answers);
    QFETCH(ListSource, source);
    platform::ScriptedMessages dialogs;
    for (Answer answer : answers)
        dialogs.answers.enqueue(answer);
    QCOMPARE(askListSource(dialogs), source);
    const QStringList questions = {
        QStringLiteral("　　フォルダを指定しますか（しないと全ドライブが対象）？|メッセージ"),
        QStringLiteral("　　日替わりファイルを作成しますか（全ドライブが対象）？|メッセージ")};
    // Only as many questions as answers are asked, in order, so the second question never follows
    // Yes or Cancel.
    QCOMPARE(messages(dialogs), questions.mid(0, answers.size()));
    // The first question offers Cancel; the second offers only Yes and No.
    QCOMPARE(dialogs.asked.first().buttons, platform::Buttons::YesNoCancel);
    if (answers.size() == 2)
        QCOMPARE(dialogs.asked[1].buttons, platform::Buttons::YesNo);
}

// Bitmaps first, then JPEGs, in any case; hidden files, other types and sub-folders left out.
void PictureSearchTest::folderList() {
    QStringList bitmaps;
    QStringList jpegs;
    // photo.Bmp is collected, so the folder listing matches extensions in any case.
    for (const char* name : {"1.BMP", "2.BMP", "3.BMP", "photo.Bmp"})
        bitmaps.append(workspace_->put(QStringLiteral("pics/") + QString::fromLatin1(name)));
    for (const char* name : {"4.JPG", "5.JPG"})
        jpegs.append(workspace_->put(QStringLiteral("pics/") + QString::fromLatin1(name)));
    // sub/6.jpg lies in a sub-folder, which the folder listing does not enter.
    for (const char* name : {".hidden.jpg", "a.gif", "notes.txt", "sub/6.jpg"})
        workspace_->put(QStringLiteral("pics/") + QString::fromLatin1(name));
    platform::ScriptedMessages dialogs;
    // 5000 is the path limit; these six never reach it, so no message appears.
    const ListBuild built =
        buildListFromFolder(workspace_->path(QStringLiteral("pics")), Today, 5000, dialogs);
    QVERIFY(built.written);
    QCOMPARE(built.count, 6);
    QVERIFY(dialogs.asked.isEmpty());
    const QStringList list = listOnDisk();
    // A new list starts with total and remaining equal to the count, index 0 and today's stamp.
    QCOMPARE(list.mid(0, 4), words("6 6 0 20261211"));
    // The lists are sorted because the order within each kind is not fixed; only bitmaps before
    // JPEGs is.
    QCOMPARE(sorted(list.mid(4, 4)), sorted(bitmaps));
    QCOMPARE(sorted(list.mid(8)), sorted(jpegs));
}

// The limit cuts the bitmap pass and then the JPEG pass, each with its message.
void PictureSearchTest::folderListCutAtTheLimit() {
    for (const char* name : {"1.bmp", "2.bmp", "3.bmp", "4.jpg"})
        workspace_->put(QStringLiteral("pics/") + QString::fromLatin1(name));
    platform::ScriptedMessages dialogs;
    // A limit of 2 fills up within the three bitmaps; the JPEG pass then finds the list full and
    // reports a second time.
    const ListBuild built =
        buildListFromFolder(workspace_->path(QStringLiteral("pics")), Today, 2, dialogs);
    QCOMPARE(built.count, 2);
    QCOMPARE(messages(dialogs), QStringList(2, TooMany + QStringLiteral("|エラー")));
    // Four header lines plus the two paths.
    QCOMPARE(listOnDisk().size(), 4 + 2);
    QVERIFY(listOnDisk().at(4).endsWith(QStringLiteral(".bmp")));
}

void PictureSearchTest::emptyFolderKeepsThePreviousList() {
    // A one-path list in CRLF bytes, compared byte for byte at the end.
    const QByteArray previous = "1\r\n1\r\n0\r\n20261201\r\n/old.jpg\r\n";
    workspace_->put(QStringLiteral("DAYCAL.DEF"), previous);
    // A hidden bitmap is the folder's only file and does not count, so nothing is found.
    workspace_->put(QStringLiteral("pics/.hidden.bmp"));
    platform::ScriptedMessages dialogs;
    const ListBuild built =
        buildListFromFolder(workspace_->path(QStringLiteral("pics")), Today, 5000, dialogs);
    QVERIFY(!built.written);
    QCOMPARE(messages(dialogs), QStringList{NothingFound + QStringLiteral("|エラー")});
    QCOMPARE(workspace_->bytes(QStringLiteral("DAYCAL.DEF")), previous);
}

void PictureSearchTest::allDrivesWithoutPictures() {
    QDir().mkpath(workspace_->path(QStringLiteral("A/empty")));
    // One fixed drive A, rooted at the workspace's A, holding only an empty folder.
    const platform::DriveTable drives(
        {{'A', workspace_->path(QStringLiteral("A")), platform::DriveType::Fixed}});
    platform::ScriptedMessages dialogs;
    const ListBuild built = buildListFromDrives(drives, Today, 5000, dialogs);
    // Unlike the folder listing, a search of all drives writes a list even with no paths, and
    // shows no message.
    QVERIFY(built.written);
    QCOMPARE(built.count, 0);
    QVERIFY(dialogs.asked.isEmpty());
    QCOMPARE(workspace_->bytes(QStringLiteral("DAYCAL.DEF")),
             QByteArray("0\r\n0\r\n0\r\n20261211\r\n"));
}

void PictureSearchTest::fileErrorKeepsThePreviousList() {
    const QByteArray previous = "1\r\n1\r\n0\r\n20261201\r\n/old.jpg\r\n";
    workspace_->put(QStringLiteral("DAYCAL.DEF"), previous);
    workspace_->put(QStringLiteral("pics/new.jpg"));
    // A folder named Dummy.DEF blocks the scratch file, so the write fails with the broken-file
    // message.
    QVERIFY(QDir().mkdir(QStringLiteral("Dummy.DEF")));
    platform::ScriptedMessages dialogs;
    const ListBuild built =
        buildListFromFolder(workspace_->path(QStringLiteral("pics")), Today, 5000, dialogs);
    QVERIFY(!built.written);
    QCOMPARE(messages(dialogs), QStringList{Broken + QStringLiteral("|エラー")});
    QCOMPARE(workspace_->bytes(QStringLiteral("DAYCAL.DEF")), previous);
}

REGISTER_SUITE(PictureSearchTest);
#include "test_picture_search.moc"
