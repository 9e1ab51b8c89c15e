/*
 * Checks where platform::stateFolder puts its folder and how it fails. Under an absolute
 * XDG_STATE_HOME it makes every missing level and leaves the last open to its owner alone. A
 * relative XDG_STATE_HOME is passed over for HOME's .local/state, and a folder it cannot make
 * yields an empty string. ScopedEnv sets each variable only for one test's scope.
 */
#include "platform/core/state_folder.h"
#include "tests/support/suites.h"

#include <QDir>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QTest>

using namespace Qt::Literals::StringLiterals;

namespace {

// Sets an environment variable for one scope and puts the old value back.
class ScopedEnv {
public:
    // had_ and old_ are read before qputenv runs; had_ tells an unset variable from one set to
    // empty, which the bytes from qgetenv alone cannot.
    ScopedEnv(const char* name, const QByteArray& value)
        : name_(name), had_(qEnvironmentVariableIsSet(name)), old_(qgetenv(name)) {
        qputenv(name, value);
    }
    ~ScopedEnv() {
        if (had_)
            qputenv(name_, old_);
        else
            qunsetenv(name_);
    }

private:
    const char* name_;
    bool had_;
    QByteArray old_;
};

} // namespace

class StateFolderTest : public QObject {
    Q_OBJECT
private slots:
    void madeOwnerOnlyUnderXdgStateHome() {
        QTemporaryDir base;
        // Neither deep nor state exists yet, so the folder must be made together with its parents.
        const ScopedEnv env("XDG_STATE_HOME", QFile::encodeName(base.path() + u"/deep/state"_s));
        const QString folder = platform::stateFolder();
        QCOMPARE(folder, base.path() + u"/deep/state/veldor"_s);
        QVERIFY(QFileInfo(folder).isDir());
        // Owner, group and others; Qt's "user" bits only repeat the owner's for us.
        constexpr auto everyone = QFileDevice::Permissions::fromInt(0x7077);
        // Only owner, group and other bits are compared, so the test holds whatever umask the run
        // has.
        QCOMPARE(QFileInfo(folder).permissions() & everyone,
                 QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    }

    void relativeXdgStateHomeFallsBackToHome() {
        QTemporaryDir home;
        const ScopedEnv homeEnv("HOME", QFile::encodeName(home.path()));
        const ScopedEnv env("XDG_STATE_HOME", "relative/state");
        QCOMPARE(platform::stateFolder(), home.path() + u"/.local/state/veldor"_s);
    }

    void emptyWhenItCannotBeMade() {
        QTemporaryDir base;
        QFile blocker(base.path() + u"/file"_s);
        QVERIFY(blocker.open(QIODevice::WriteOnly));
        // The variable names a regular file, so no folder can be made beneath it.
        const ScopedEnv env("XDG_STATE_HOME", QFile::encodeName(blocker.fileName()));
        QCOMPARE(platform::stateFolder(), QString());
    }
};

REGISTER_SUITE(StateFolderTest);
#include "test_state_folder.moc"
