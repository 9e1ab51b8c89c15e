/*
 * Exercises InstanceLock and userLock, each test in a fresh temporary folder that init makes and
 * cleanup removes. A lock path is Held by the first lock on it and HeldByAnother for later ones
 * while that lives; a missing parent folder gives Unlocked, and a link, a folder or another user's
 * file gives Refused with a message naming the path. The userLock tests count the dialogs shown:
 * none for a lock already held, one for anything else in the way. Cases that need chown skip
 * unless run as root.
 */
#include "platform/core/instance_lock.h"
#include "tests/support/scoped_env.h"
#include "tests/support/scripted_messages.h"
#include "tests/support/suites.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QTest>

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <memory>
#include <vector>

using namespace platform;
using namespace Qt::Literals::StringLiterals;
using testing::ScopedEnv;
using State = InstanceLock::State;

namespace {

// The nobody user: a file of another user can be made only by root.
constexpr uid_t OtherUser = 65534;

enum class InPlace { Link, Folder, OtherUsersFile };

// Another process holding a lock file: an open file description of its own.
class Holder {
public:
    // O_CLOEXEC keeps the descriptor out of child processes; a failed open leaves fd_ negative,
    // which holds() then reports as false.
    explicit Holder(const QString& path)
        : fd_(::open(QFile::encodeName(path).constData(), O_RDWR | O_CREAT | O_CLOEXEC, 0666)) {}
    ~Holder() {
        if (fd_ >= 0)
            ::close(fd_);
    }
    // Tries a non-blocking exclusive flock; flock locks belong to the open file description, so
    // this conflicts with a lock in the same process just as one in another process would.
    bool holds() const { return fd_ >= 0 && ::flock(fd_, LOCK_EX | LOCK_NB) == 0; }

private:
    int fd_;
};

} // namespace

class InstanceLockTest : public QObject {
    Q_OBJECT
private slots:
    void init() {
        base_ = std::make_unique<QTemporaryDir>();
        QVERIFY(base_->isValid());
    }
    void cleanup() { base_.reset(); }

    void onlyOneHolder() {
        const QString path = base_->filePath(u"tabslip.lock"_s);
        {
            const InstanceLock first(path);
            QCOMPARE(first.state(), State::Held);
            // A second lock on the same path, made while the first lives, is refused, while a
            // different file name is held on its own.
            QCOMPARE(InstanceLock(path).state(), State::HeldByAnother);
            QCOMPARE(InstanceLock(base_->filePath(u"veldor.lock"_s)).state(), State::Held);
        }
        // Leaving the block destroys the first lock, and the same path can be held again.
        QCOMPARE(InstanceLock(path).state(), State::Held);
        struct stat status {};
        QCOMPARE(::stat(QFile::encodeName(path).constData(), &status), 0);
        // The lock file is readable and writable by its owner only.
        QCOMPARE(status.st_mode & 0777, mode_t(0600));
    }

    void aLockThatCannotBeMadeKeepsNobodyOut() {
        const InstanceLock lock(base_->filePath(u"gone/tabslip.lock"_s));
        // A lock whose folder does not exist comes out Unlocked with no refusal text.
        QCOMPARE(lock.state(), State::Unlocked);
        QCOMPARE(lock.refusal(), QString());
    }

    // Whatever stands in the lock's place and is not the user's own file is refused, named
    // and left as it is.
    void refusedWhenNotTheUsersOwn_data() {
        QTest::addColumn<InPlace>("inPlace");
        QTest::newRow("a link") << InPlace::Link;
        QTest::newRow("a folder") << InPlace::Folder;
        QTest::newRow("another user's file") << InPlace::OtherUsersFile;
    }
    void refusedWhenNotTheUsersOwn() {
        QFETCH(InPlace, inPlace);
        const QString path = base_->filePath(u"tabslip.lock"_s);
        const QByteArray name = QFile::encodeName(path);
        switch (inPlace) {
        case InPlace::Link:
            QVERIFY(QFile(base_->filePath(u"target"_s)).open(QIODevice::WriteOnly));
            // The link points at a real file in the same folder, so being a link is the only
            // reason for the refusal.
            QCOMPARE(::symlink("target", name.constData()), 0);
            break;
        case InPlace::Folder:
            QVERIFY(QDir(base_->path()).mkdir(u"tabslip.lock"_s));
            break;
        case InPlace::OtherUsersFile:
            if (::geteuid() != 0)
                QSKIP("only root can give a file to another user");
            QVERIFY(QFile(path).open(QIODevice::WriteOnly));
            QCOMPARE(::chown(name.constData(), OtherUser, OtherUser), 0);
            // Mode 0666 lets the user write it; ownership alone must cause the refusal.
            QCOMPARE(::chmod(name.constData(), 0666), 0);
            break;
        }
        const InstanceLock lock(path);
        QCOMPARE(lock.state(), State::Refused);
        QVERIFY2(lock.refusal().contains(path), qPrintable(lock.refusal()));
        // What was found is left untouched: a link is still a link afterwards.
        QVERIFY(QFileInfo(path).isSymLink() == (inPlace == InPlace::Link));
    }

    // Another user holding a lock of the predictable name in the shared temporary folder
    // cannot keep the program from starting.
    void squatterInTheSharedTemporaryFolderKeepsNobodyOut() {
        if (::geteuid() != 0)
            QSKIP("only root can give a file to another user");
        // Sticky and writable by all, like a shared temporary folder.
        QCOMPARE(::chmod(QFile::encodeName(base_->path()).constData(), 01777), 0);
        const ScopedEnv noRuntime("XDG_RUNTIME_DIR");
        const ScopedEnv tmp("TMPDIR", QFile::encodeName(base_->path()));
        // The names a lock of the program could have there.
        const QString uid = QString::number(::geteuid());
        std::vector<std::unique_ptr<Holder>> squatters;
        // Both names are opened, locked and given to the nobody user, so they stand as another
        // user's held locks; userLock must still end with a held lock and no dialog.
        for (const QString& name :
             QStringList{u"tabslip-"_s + uid + u".lock"_s, u"tabslip.lock"_s}) {
            const QString squatted = base_->filePath(name);
            squatters.push_back(std::make_unique<Holder>(squatted));
            QVERIFY(squatters.back()->holds());
            QCOMPARE(::chown(QFile::encodeName(squatted).constData(), OtherUser, OtherUser), 0);
        }
        ScriptedMessages dialogs;
        const std::unique_ptr<InstanceLock> lock = userLock(u"tabslip"_s, dialogs);
        QVERIFY(lock);
        QCOMPARE(lock->state(), State::Held);
        QCOMPARE(dialogs.asked.size(), 0);
    }

    // A copy that holds the lock ends the next one silently; a lock or a folder that is not
    // the user's own ends it with a word to the user.
    void userLockTellsWhyNotOnlyWhenSomethingElseStands() {
        ScriptedMessages dialogs;
        // The second field of a RuntimeFolder is text to show when the folder cannot be used:
        // empty here, and the whole dialog text when the path is empty.
        const RuntimeFolder runtime{base_->path(), {}};
        const std::unique_ptr<InstanceLock> first = userLock(u"tabslip"_s, dialogs, runtime);
        QVERIFY(first);
        // A second userLock of the same name returns null and shows no dialog.
        QVERIFY(!userLock(u"tabslip"_s, dialogs, runtime));
        QCOMPARE(dialogs.asked.size(), 0);

        // A dangling link at other.lock: userLock names its lock after the given name in the
        // runtime folder, and the message names that path.
        QCOMPARE(
            ::symlink("elsewhere", QFile::encodeName(base_->filePath(u"other.lock"_s)).constData()),
            0);
        QVERIFY(!userLock(u"other"_s, dialogs, runtime));
        QVERIFY(!userLock(u"tabslip"_s, dialogs, {{}, u"why not"_s}));
        QCOMPARE(dialogs.asked.size(), 2);
        QVERIFY(dialogs.asked[0].text.contains(base_->filePath(u"other.lock"_s)));
        QCOMPARE(dialogs.asked[1].text, u"why not"_s);
        for (const ScriptedMessages::Asked& asked : std::as_const(dialogs.asked))
            QCOMPARE(asked.title, u"エラー"_s);
    }

private:
    std::unique_ptr<QTemporaryDir> base_;
};

REGISTER_SUITE(InstanceLockTest);
#include "test_instance_lock.moc"
