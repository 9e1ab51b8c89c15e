#include "platform/session/folder_instance.h"
#include "platform/session/local_socket.h"
#include "tests/support/scripted_dialogs.h"
#include "tests/support/suites.h"

#include <QDir>
#include <QFile>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

#include <sys/stat.h>
#include <unistd.h>

#include <atomic>
#include <thread>

using namespace platform;
using namespace Qt::Literals::StringLiterals;
using Role = FolderInstance::Role;

namespace {

// The nobody user: a file of another user can be made only by root.
constexpr uid_t OtherUser = 65534;

struct LaterCopy {
    Role role = Role::First;
    bool starts = true;
    QList<ScriptedDialogs::Asked> told;
};

// A copy started in `folder` on a thread of its own, as a second process would: the first
// copy's socket is answered by this thread's event loop meanwhile.
LaterCopy startLaterCopy(const QString& folder, const QString& runtime) {
    LaterCopy result;
    std::atomic<bool> done = false;
    std::thread copy([&] {
        FolderInstance later(u"veldor"_s, folder, runtime);
        result.role = later.role();
        ScriptedDialogs dialogs;
        result.starts = startsFirstInFolder(later, dialogs);
        result.told = dialogs.asked;
        done = true;
    });
    while (!done)
        QTest::qWait(10);
    copy.join();
    return result;
}

// What `request` sent to the socket at `path` gets back, asked on a thread of its own.
SocketAnswer askOnOtherThread(const QString& path, const QByteArray& request) {
    SocketAnswer answer;
    std::atomic<bool> done = false;
    std::thread caller([&] {
        answer = askAt(path, request, QDeadlineTimer(300));
        done = true;
    });
    while (!done)
        QTest::qWait(10);
    caller.join();
    return answer;
}

enum class Tampered { RuntimeOpenToOthers, LockOfAnotherUser, LockALink, SocketAFile };

} // namespace

class FolderInstanceTest : public QObject {
    Q_OBJECT
private slots:
    void init() {
        base_ = std::make_unique<QTemporaryDir>();
        QVERIFY(base_->isValid());
        QDir base(base_->path());
        QVERIFY(base.mkdir(u"runtime"_s) && base.mkdir(u"data"_s) && base.mkdir(u"other"_s));
        runtime_ = base.filePath(u"runtime"_s);
        QCOMPARE(::chmod(QFile::encodeName(runtime_).constData(), 0700), 0);
        data_ = base.filePath(u"data"_s);
    }
    void cleanup() { base_.reset(); }

    // A second copy in the same folder, reached by another name too, brings the first forward
    // and ends without a word.
    void laterCopyInSameFolderAsksFirstToComeForward() {
        FolderInstance first(u"veldor"_s, data_, runtime_);
        QCOMPARE(first.role(), Role::First);
        QSignalSpy asked(&first, &FolderInstance::comeForwardAsked);
        QVERIFY(QFile::link(data_, base_->filePath(u"link"_s)));
        for (const QString& folder :
             {data_, base_->filePath(u"link"_s), QString(data_ + u"/."_s)}) {
            const LaterCopy later = startLaterCopy(folder, runtime_);
            QVERIFY2(later.role == Role::Later, qPrintable(folder));
            QVERIFY(!later.starts);
            QCOMPARE(later.told.size(), 0);
        }
        QCOMPARE(asked.size(), 3);
    }

    // The folder is the same folder after a rename, as through a bind mount: its path is no
    // part of what makes it one.
    void renamedFolderIsStillTheSameFolder() {
        FolderInstance first(u"veldor"_s, data_, runtime_);
        const QString renamed = base_->filePath(u"renamed"_s);
        QVERIFY(QDir().rename(data_, renamed));
        QCOMPARE(startLaterCopy(renamed, runtime_).role, Role::Later);
    }

    void copiesInOtherFoldersRunSideBySide() {
        FolderInstance first(u"veldor"_s, data_, runtime_);
        QVERIFY(startLaterCopy(base_->filePath(u"other"_s), runtime_).starts);
        FolderInstance tabslipLike(u"other-program"_s, data_, runtime_);
        QCOMPARE(tabslipLike.role(), Role::First);
    }

    // A copy that ended, or was killed and left its socket behind, keeps no later copy out.
    void endedCopyKeepsNoneOut() {
        { FolderInstance first(u"veldor"_s, data_, runtime_); }
        FolderInstance second(u"veldor"_s, data_, runtime_);
        QCOMPARE(second.role(), Role::First);
        QSignalSpy asked(&second, &FolderInstance::comeForwardAsked);
        QVERIFY(!startLaterCopy(data_, runtime_).starts);
        QCOMPARE(asked.size(), 1);
    }

    // Nothing but the request is answered: a caller that says something else, or stops before
    // the end of its line, is put down without a word and keeps no later copy waiting.
    void otherRequestsAreNotAnswered() {
        FolderInstance first(u"veldor"_s, data_, runtime_);
        QSignalSpy asked(&first, &FolderInstance::comeForwardAsked);
        const QString socket = onlyEntry(u"*.socket"_s);
        for (const QByteArray& request : {"hello\n"_ba, "come forward"_ba, "come forwards\n"_ba}) {
            const SocketAnswer answer = askOnOtherThread(socket, request);
            QVERIFY2(answer.reached, request.constData());
            QCOMPARE(answer.line, QByteArray());
        }
        QCOMPARE(asked.size(), 0);
        QVERIFY(!startLaterCopy(data_, runtime_).starts);
        QCOMPARE(asked.size(), 1);
    }

    // A first copy that is stopped or hung never answers: the later copy says so and ends.
    void firstCopyNotAnsweringIsReported() {
        FolderInstance first(u"veldor"_s, data_, runtime_);
        // No event loop runs on this thread while the later copy waits: the first is stopped.
        FolderInstance later(u"veldor"_s, data_, runtime_);
        QCOMPARE(later.role(), Role::Later);
        ScriptedDialogs dialogs;
        QVERIFY(!startsFirstInFolder(later, dialogs, 300));
        QCOMPARE(dialogs.asked.size(), 1);
        QCOMPARE(dialogs.asked[0].title, u"エラー"_s);
        QVERIFY(dialogs.asked[0].text.contains(data_));
        QVERIFY(dialogs.asked[0].text.contains(u"応答がありません"_s));
    }

    // A lock, a socket or a runtime folder that is not the user's own ends the start with a
    // word to the user, and nothing of it is removed.
    void refusedWhenNotTheUsersOwn_data() {
        QTest::addColumn<Tampered>("tampered");
        QTest::newRow("runtime folder open to others") << Tampered::RuntimeOpenToOthers;
        QTest::newRow("lock of another user") << Tampered::LockOfAnotherUser;
        QTest::newRow("lock replaced by a link") << Tampered::LockALink;
        QTest::newRow("socket replaced by a file") << Tampered::SocketAFile;
    }
    void refusedWhenNotTheUsersOwn() {
        QFETCH(Tampered, tampered);
        if (tampered == Tampered::LockOfAnotherUser && ::geteuid() != 0)
            QSKIP("only root can give a file to another user");
        { FolderInstance first(u"veldor"_s, data_, runtime_); }
        const QString lock = onlyEntry(u"*.lock"_s);
        const QString socket = QString(lock).replace(u".lock"_s, u".socket"_s);
        QString left;
        switch (tampered) {
        case Tampered::RuntimeOpenToOthers:
            QCOMPARE(::chmod(QFile::encodeName(runtime_).constData(), 0777), 0);
            left = lock;
            break;
        case Tampered::LockOfAnotherUser:
            QCOMPARE(::chown(QFile::encodeName(lock).constData(), OtherUser, OtherUser), 0);
            left = lock;
            break;
        case Tampered::LockALink:
            QVERIFY(QFile::remove(lock));
            QVERIFY(QFile::link(base_->filePath(u"elsewhere"_s), lock));
            left = lock;
            break;
        case Tampered::SocketAFile:
            QVERIFY(QFile(socket).open(QIODevice::WriteOnly));
            left = socket;
            break;
        }
        FolderInstance refused(u"veldor"_s, data_, runtime_);
        QCOMPARE(refused.role(), Role::Refused);
        ScriptedDialogs dialogs;
        QVERIFY(!startsFirstInFolder(refused, dialogs));
        QCOMPARE(dialogs.asked.size(), 1);
        QCOMPARE(dialogs.asked[0].title, u"エラー"_s);
        QVERIFY2(dialogs.asked[0].text.contains(tampered == Tampered::RuntimeOpenToOthers ? runtime_
                                                                                          : left),
                 qPrintable(dialogs.asked[0].text));
        QVERIFY(QFileInfo(left).exists() || QFileInfo(left).isSymLink());
    }

private:
    QString onlyEntry(const QString& pattern) const {
        const QStringList found = QDir(runtime_).entryList({pattern}, QDir::Files | QDir::System);
        return found.size() == 1 ? QDir(runtime_).filePath(found[0]) : QString();
    }

    std::unique_ptr<QTemporaryDir> base_;
    QString runtime_;
    QString data_;
};

REGISTER_SUITE(FolderInstanceTest);
#include "test_folder_instance.moc"
