/*
 * Tests how the folder for locks is chosen and checked. privateFolder accepts a path only when it
 * ends up as a real directory with mode 0700, and makes it if it is missing. Otherwise it returns
 * an empty path and a refusal that names the path. runtimeFolder takes $XDG_RUNTIME_DIR, or a
 * per-user folder under TMPDIR, and refuses either one in the same way when it is open to others.
 * Each case works in a fresh QTemporaryDir made in init and removed in cleanup, so no case sees
 * another's leftovers.
 */
#include "platform/core/runtime_folder.h"
#include "tests/support/scoped_env.h"
#include "tests/support/suites.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

#include <memory>

#include <sys/stat.h>
#include <unistd.h>

using namespace platform;
using namespace Qt::Literals::StringLiterals;
using testing::ScopedEnv;

namespace {

// What stands at the folder's place before it is asked for.
enum class Found {
    Nothing,
    OwnerOnly,
    OpenToOthers,
    OpenToGroup,
    LinkToOwnerOnly,
    File,
    OtherUsers
};

// The nobody user: a folder of another user can be made only by root.
constexpr uid_t OtherUser = 65534;

// Puts the case's thing at path. That is nothing, an empty file, a symlink to a 0700 folder made
// beside it, or a 0700 folder whose mode or owner is then changed. Every folder starts as 0700, so
// only the named change separates a refused case from the usable one.
void make(const QString& path, Found found) {
    const QByteArray name = QFile::encodeName(path);
    const QByteArray target = name + "-target";
    switch (found) {
    case Found::Nothing:
        return;
    case Found::File:
        QVERIFY(QFile(path).open(QIODevice::WriteOnly));
        return;
    case Found::LinkToOwnerOnly:
        QCOMPARE(::mkdir(target.constData(), 0700), 0);
        QCOMPARE(::symlink(target.constData(), name.constData()), 0);
        return;
    default:
        // Only the folder cases reach here; the switch returns for all the others.
        QCOMPARE(::mkdir(name.constData(), 0700), 0);
    }
    // 01777 opens the folder to everybody and sets the sticky bit, as a shared temporary folder
    // has.
    if (found == Found::OpenToOthers)
        QCOMPARE(::chmod(name.constData(), 01777), 0);
    if (found == Found::OpenToGroup)
        QCOMPARE(::chmod(name.constData(), 0750), 0);
    if (found == Found::OtherUsers)
        QCOMPARE(::chown(name.constData(), OtherUser, OtherUser), 0);
}

// Uses lstat, so these are the mode bits of path itself and not of a link's target. Includes the
// setuid, setgid and sticky bits. Returns 0 when path cannot be read, and no usable case expects
// 0.
mode_t modeOf(const QString& path) {
    struct stat status {};
    return ::lstat(QFile::encodeName(path).constData(), &status) == 0 ? status.st_mode & 07777 : 0;
}

} // namespace

class RuntimeFolderTest : public QObject {
    Q_OBJECT
private slots:
    void init() {
        base_ = std::make_unique<QTemporaryDir>();
        QVERIFY(base_->isValid());
    }
    void cleanup() { base_.reset(); }

    // A folder for locks is used only when nobody else can enter it or put it there.
    void usedOnlyWhenTheUsersAlone_data() {
        QTest::addColumn<Found>("found");
        QTest::addColumn<bool>("usable");
        QTest::newRow("missing: made owner-only") << Found::Nothing << true;
        QTest::newRow("the user's, owner-only") << Found::OwnerOnly << true;
        QTest::newRow("open to everybody") << Found::OpenToOthers << false;
        QTest::newRow("open to the group") << Found::OpenToGroup << false;
        QTest::newRow("a link to an owner-only folder") << Found::LinkToOwnerOnly << false;
        QTest::newRow("a file") << Found::File << false;
        QTest::newRow("another user's") << Found::OtherUsers << false;
    }
    void usedOnlyWhenTheUsersAlone() {
        QFETCH(Found, found);
        QFETCH(bool, usable);
        // chown to another user needs root, so for ordinary users this row is skipped rather than
        // failed.
        if (found == Found::OtherUsers && ::geteuid() != 0)
            QSKIP("only root can give a folder to another user");
        const QString path = base_->filePath(u"runtime"_s);
        make(path, found);
        const RuntimeFolder folder = privateFolder(path);
        if (usable) {
            QCOMPARE(folder.path, path);
            QCOMPARE(folder.refusal, QString());
            // The mode is checked too, so a missing folder must be created as 0700 and not with
            // the umask's default.
            QCOMPARE(modeOf(path), mode_t(0700));
        } else {
            QCOMPARE(folder.path, QString());
            QVERIFY2(folder.refusal.contains(path), qPrintable(folder.refusal));
            QVERIFY(folder.refusal.endsWith(u"起動できません。"_s));
        }
    }

    // Without $XDG_RUNTIME_DIR the locks go into a folder of the user's own inside the shared
    // temporary folder; another user who takes that name first is named, not obeyed.
    void sharedTemporaryFolderGetsAFolderOfTheUsersOwn() {
        // The base gets the same 01777 mode a shared temporary folder has, so the lookup meets the
        // setting it would meet there.
        QCOMPARE(::chmod(QFile::encodeName(base_->path()).constData(), 01777), 0);
        const ScopedEnv noRuntime("XDG_RUNTIME_DIR");
        const ScopedEnv tmp("TMPDIR", QFile::encodeName(base_->path()));
        const QString own = base_->filePath(u"veldor-"_s + QString::number(::geteuid()));
        QCOMPARE(runtimeFolder().path, own);
        QCOMPARE(modeOf(own), mode_t(0700));
        QVERIFY(QDir(own).removeRecursively());
        // The per-user folder is replaced by one open to everybody, as another user taking the
        // name first would leave it. The lookup must refuse it and name it.
        make(own, Found::OpenToOthers);
        QVERIFY(runtimeFolder().refusal.contains(own));
    }

    void runtimeDirectoryIsCheckedToo() {
        const QString xdg = base_->filePath(u"xdg"_s);
        make(xdg, Found::OwnerOnly);
        const ScopedEnv runtime("XDG_RUNTIME_DIR", QFile::encodeName(xdg));
        QCOMPARE(runtimeFolder().path, xdg);
        // Opening the same folder to everybody afterwards turns the accepted path into a refusal,
        // so the check is made again on each call.
        QCOMPARE(::chmod(QFile::encodeName(xdg).constData(), 0777), 0);
        QCOMPARE(runtimeFolder().path, QString());
        QVERIFY(runtimeFolder().refusal.contains(xdg));
    }

private:
    std::unique_ptr<QTemporaryDir> base_;
};

REGISTER_SUITE(RuntimeFolderTest);
#include "test_runtime_folder.moc"
