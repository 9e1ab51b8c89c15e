#include "platform/core/in_place_save.h"
#include "platform/core/save_recovery.h"
#include "tests/support/file_bytes.h"
#include "tests/support/file_size_limit.h"
#include "tests/support/scripted_messages.h"
#include "tests/support/suites.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QTest>

#include <cerrno>
#include <csignal>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/wait.h>
#include <unistd.h>

using namespace platform;
using namespace Qt::Literals::StringLiterals;

namespace {

// Writes the first `taken` bytes and then fails as a full disk does.
WriteAt fullDiskAfter(qint64 taken) {
    return [taken](int fd, const char* data, qint64 size) {
        if (!writeAllAt(fd, data, std::min(taken, size)))
            return false;
        errno = ENOSPC;
        return false;
    };
}

// Writes the first `taken` bytes and then the program is killed.
WriteAt killedAfter(qint64 taken) {
    return [taken](int fd, const char* data, qint64 size) {
        writeAllAt(fd, data, std::min(taken, size));
        ::kill(::getpid(), SIGKILL);
        return false;
    };
}

// Runs a save in place in a child process that the write seam kills part way.
void saveKilledPartWay(const QString& path, const QByteArray& bytes, const QString& keep,
                       qint64 taken) {
    const pid_t child = ::fork();
    QVERIFY(child >= 0);
    if (child == 0) {
        writeInPlace(path, bytes, keep, killedAfter(taken));
        ::_exit(0);
    }
    int status = 0;
    QCOMPARE(::waitpid(child, &status, 0), child);
    QVERIFY(WIFSIGNALED(status));
}

} // namespace

class InPlaceSaveTest : public QObject {
    Q_OBJECT
private slots:
    void init() {
        dir_ = std::make_unique<QTemporaryDir>();
        QVERIFY(dir_->isValid());
        QVERIFY(QDir(dir_->path()).mkdir(u"keep"_s));
        file_ = dir_->filePath(u"TABSLIP.DEF"_s);
        keep_ = dir_->filePath(u"keep"_s);
        putBytes(file_, Old);
    }
    void cleanup() { dir_.reset(); }

    void savesAndKeepsNothing() {
        const WriteResult result = writeInPlace(file_, New, keep_);
        QVERIFY2(result.ok, qPrintable(result.error));
        QCOMPARE(fileBytes(file_), New);
        QVERIFY(keptCopies().isEmpty());
        QVERIFY(writeInPlace(file_, "short\r\n", keep_).ok);
        QCOMPARE(fileBytes(file_), QByteArray("short\r\n"));
    }

    // A full disk part way through the new content: the old content is put back whole.
    void fullDiskPutsOldContentBack() {
        const WriteResult result = writeInPlace(file_, New, keep_, fullDiskAfter(9));
        QVERIFY(!result.ok);
        QCOMPARE(result.error,
                 u"ファイル %1 に書き込めません: ディスクの空きが足りません。"_s.arg(file_));
        QCOMPARE(fileBytes(file_), Old);
        QVERIFY(keptCopies().isEmpty());
    }

    // The system's own limit on file sizes cuts a real write short, as a full disk does: the
    // file keeps its old content, where a plain write in place leaves the new one cut.
    void fileSizeLimitLeavesOldContent() {
        WriteResult result;
        {
            const testing::FileSizeLimit limit(4096);
            result = writeInPlace(file_, QByteArray(10000, 'x'), keep_);
        }
        QVERIFY(!result.ok);
        QCOMPARE(fileBytes(file_), Old);
        QVERIFY(keptCopies().isEmpty());
    }

    void noKeepFolderWritesNothing() {
        const WriteResult result = writeInPlace(file_, New, QString());
        QVERIFY(!result.ok);
        QCOMPARE(fileBytes(file_), Old);
    }

    void killedSaveIsUndoneAtNextStart_data() {
        QTest::addColumn<QByteArray>("newBytes");
        QTest::addColumn<qint64>("taken");
        QTest::addColumn<QByteArray>("afterStart");
        QTest::addColumn<bool>("told");
        QTest::newRow("killed before the first byte") << New << qint64(0) << Old << true;
        QTest::newRow("killed part way") << New << qint64(12) << Old << true;
        QTest::newRow("killed past the old end") << New << qint64(40) << Old << true;
        QTest::newRow("killed with a shorter content written, not cut")
            << QByteArray("1\r\n") << qint64(3) << Old << true;
        QTest::newRow("killed once the new content was whole") << New << New.size() << New << false;
    }

    void killedSaveIsUndoneAtNextStart() {
        QFETCH(QByteArray, newBytes);
        QFETCH(qint64, taken);
        QFETCH(QByteArray, afterStart);
        QFETCH(bool, told);
        saveKilledPartWay(file_, newBytes, keep_, taken);
        QCOMPARE(keptCopies().size(), 1);
        ScriptedMessages dialogs;
        recover(dialogs);
        QCOMPARE(fileBytes(file_), afterStart);
        QVERIFY(keptCopies().isEmpty());
        QCOMPARE(dialogs.asked.size(), told ? 1 : 0);
        if (told) {
            QCOMPARE(dialogs.asked[0].title, u"メッセージ"_s);
            QCOMPARE(dialogs.asked[0].text,
                     u"　　%1 の保存が途中で終わっていたため、保存する前の内容に戻しました。"_s.arg(
                         file_));
        }
    }

    // The next save of the same file first finishes what the killed one left.
    void nextSaveKeepsContentFromBeforeKilledSave() {
        saveKilledPartWay(file_, New, keep_, 12);
        QVERIFY(!writeInPlace(file_, "third\r\n", keep_, fullDiskAfter(2)).ok);
        QCOMPARE(fileBytes(file_), Old);
        QVERIFY(keptCopies().isEmpty());
    }

    // A file that cannot be given its old content back: the user learns where a copy of it lies.
    void oldContentThatCannotGoBackStaysKept() {
        saveKilledPartWay(file_, New, keep_, 12);
        QVERIFY(QFile::remove(file_));
        ScriptedMessages dialogs;
        recover(dialogs);
        QCOMPARE(dialogs.asked.size(), 1);
        QCOMPARE(dialogs.asked[0].title, u"エラー"_s);
        QCOMPARE(copiesNamedIn(dialogs.asked[0].text, file_), QList<QByteArray>{Old});
    }

    // A file changed after the kill (by hand, or saved by the other program) is not what the
    // save left: it stays as it is, and the old content is kept as a copy the user is told of.
    void fileChangedSinceKilledSaveIsLeftAsItIs_data() {
        QTest::addColumn<QByteArray>("changed");
        QTest::newRow("edited by hand") << QByteArray("960\r\n1068\r\n-1\r\nhand\r\n");
        QTest::newRow("saved whole by the other program") << New + "1\r\n";
        QTest::newRow("one byte neither old nor new") << QByteArray(New).replace(20, 1, "#");
        QTest::newRow("longer than both") << Old + New;
        QTest::newRow("emptied") << QByteArray();
    }
    void fileChangedSinceKilledSaveIsLeftAsItIs() {
        QFETCH(QByteArray, changed);
        saveKilledPartWay(file_, New, keep_, 12);
        putBytes(file_, changed);
        ScriptedMessages dialogs;
        recover(dialogs);
        QCOMPARE(fileBytes(file_), changed);
        QVERIFY(keptCopies().isEmpty());
        QCOMPARE(dialogs.asked.size(), 1);
        QCOMPARE(dialogs.asked[0].title, u"メッセージ"_s);
        QCOMPARE(copiesNamedIn(dialogs.asked[0].text, file_), QList<QByteArray>{Old});
    }

    // A save that meets such a file first keeps the old content aside and says where.
    void saveOverFileChangedSinceKilledSaveKeepsOldContentFirst() {
        saveKilledPartWay(file_, New, keep_, 12);
        const QByteArray hand("960\r\nhand\r\n");
        putBytes(file_, hand);
        const WriteResult first = writeInPlace(file_, "third\r\n", keep_);
        QVERIFY(!first.ok);
        QCOMPARE(fileBytes(file_), hand);
        QCOMPARE(copiesNamedIn(first.error, file_), QList<QByteArray>{Old});
        QVERIFY(writeInPlace(file_, "third\r\n", keep_).ok);
        QCOMPARE(fileBytes(file_), QByteArray("third\r\n"));
    }

    // A kept copy damaged after the kill is never put back: it is set aside and named, the
    // user told, and saves work again.
    void damagedKeptCopyIsSetAside_data() {
        QTest::addColumn<int>("cut"); // bytes cut off the end of the kept copy
        QTest::addColumn<bool>("named");
        QTest::newRow("five bytes cut off") << 5 << true;
        QTest::newRow("one byte cut off") << 1 << true;
        QTest::newRow("cut to its first line") << -23 << false;
    }
    void damagedKeptCopyIsSetAside() {
        QFETCH(int, cut);
        QFETCH(bool, named);
        saveKilledPartWay(file_, New, keep_, 12);
        const QByteArray torn = fileBytes(file_);
        const QStringList kept = keptCopies();
        QCOMPARE(kept.size(), 1);
        const QByteArray record = fileBytes(kept[0]);
        const QByteArray damaged = cut >= 0 ? record.chopped(cut) : record.left(-cut);
        putBytes(kept[0], damaged);
        ScriptedMessages dialogs;
        recover(dialogs);
        QCOMPARE(fileBytes(file_), torn);
        QVERIFY(keptCopies().isEmpty());
        QCOMPARE(dialogs.asked.size(), 1);
        QCOMPARE(dialogs.asked[0].title, u"エラー"_s);
        QCOMPARE(dialogs.asked[0].text.contains(file_), named);
        const QStringList setAside = QDir(keep_).entryList({u"in-place-*"_s}, QDir::Files);
        QCOMPARE(setAside.size(), 1);
        QVERIFY2(dialogs.asked[0].text.contains(QDir(keep_).filePath(setAside[0])),
                 qPrintable(dialogs.asked[0].text));
        QCOMPARE(fileBytes(QDir(keep_).filePath(setAside[0])), damaged);
        QVERIFY(writeInPlace(file_, "third\r\n", keep_).ok);
        QCOMPARE(fileBytes(file_), QByteArray("third\r\n"));
    }

    // A save that meets a damaged kept copy of its file says so once; the next one saves.
    void saveAfterDamagedKeptCopySavesAgain() {
        saveKilledPartWay(file_, New, keep_, 12);
        const QStringList kept = keptCopies();
        QCOMPARE(kept.size(), 1);
        putBytes(kept[0], fileBytes(kept[0]).chopped(3));
        const WriteResult first = writeInPlace(file_, "third\r\n", keep_);
        QVERIFY(!first.ok);
        QVERIFY2(first.error.contains(file_), qPrintable(first.error));
        QVERIFY(writeInPlace(file_, "third\r\n", keep_).ok);
        QCOMPARE(fileBytes(file_), QByteArray("third\r\n"));
    }

    // A program stopped in the middle of a save holds the lock: the save gives up after a
    // while with a message instead of freezing the window, and the file is as it was.
    void lockHeldElsewhereGivesUp() {
        const int fd = ::open(QFile::encodeName(keep_ + u"/in-place.lock"_s).constData(),
                              O_RDWR | O_CREAT, 0600);
        QVERIFY(fd >= 0);
        QCOMPARE(::flock(fd, LOCK_EX), 0);
        const WriteResult result = writeInPlace(file_, New, keep_);
        ::close(fd);
        QVERIFY(!result.ok);
        QCOMPARE(result.error,
                 u"ファイル %1 に書き込めません: ほかのプログラムが保存している途中です。"
                 u"しばらくしてから、もう一度保存してください。"_s.arg(file_));
        QCOMPARE(fileBytes(file_), Old);
        QVERIFY(keptCopies().isEmpty());
    }

    // Another program saving at this moment holds the lock: its kept copy is not its leftover.
    void saveGoingOnElsewhereIsLeftAlone() {
        saveKilledPartWay(file_, New, keep_, 12);
        const QByteArray cut = fileBytes(file_);
        const int fd = ::open(QFile::encodeName(keep_ + u"/in-place.lock"_s).constData(), O_RDWR);
        QVERIFY(fd >= 0);
        QCOMPARE(::flock(fd, LOCK_EX), 0);
        const QList<InterruptedSave> found = restoreInterruptedSaves(keep_, Now);
        ::close(fd);
        QVERIFY(found.isEmpty());
        QCOMPARE(fileBytes(file_), cut);
        QCOMPARE(restoreInterruptedSaves(keep_, Now),
                 (QList<InterruptedSave>{{InterruptedSave::Outcome::Restored, file_, QString()}}));
        QCOMPARE(fileBytes(file_), Old);
    }

private:
    void recover(ScriptedMessages& dialogs) const {
        recoverInterruptedSaves(dialogs, keep_, dir_->path(), [](QStringView) { return false; });
    }

    // The contents of the copies of `file` whose paths a message names.
    QList<QByteArray> copiesNamedIn(const QString& text, const QString& file) const {
        QList<QByteArray> copies;
        for (const QString& folder : {dir_->path(), keep_})
            for (const QString& name : QDir(folder).entryList(QDir::Files)) {
                const QString path = QDir(folder).filePath(name);
                if (path != file && name.startsWith(QFileInfo(file).fileName()) &&
                    text.contains(path))
                    copies.append(fileBytes(path));
            }
        return copies;
    }

    QStringList keptCopies() const {
        QStringList kept;
        for (const QString& name : QDir(keep_).entryList({u"*.old"_s}, QDir::Files))
            kept.append(QDir(keep_).filePath(name));
        return kept;
    }

    const QByteArray Old = QByteArrayLiteral("960\r\n1068\r\n-1\r\n-1\r\n1\r\n18\r\n-1\r\n");
    const QByteArray New =
        QByteArrayLiteral("960\r\n1068\r\n-1\r\n-1\r\n1\r\n18\r\n-"
                          "1\r\n\x8F\x57\x8D\x87\r\n2026\r\n12\r\n11\r\n10\r\n1\r\n");
    const QDateTime Now{QDate(2026, 12, 11), QTime(10, 0)};
    std::unique_ptr<QTemporaryDir> dir_;
    QString file_;
    QString keep_;
};

REGISTER_SUITE(InPlaceSaveTest);
#include "test_in_place_save.moc"
