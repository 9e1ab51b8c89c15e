// The calendar program itself, started twice: one copy runs per folder.
#include "tests/support/suites.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

#include <sys/stat.h>

using namespace Qt::Literals::StringLiterals;

// Each test starts from a fresh temporary base holding a runtime folder, a state folder and two
// working folders, a and b. It starts copies of the program as child processes and counts the
// sockets in the runtime folder to tell how many copies hold their folder.
class OnePerFolderTest : public QObject {
    Q_OBJECT
private slots:
    // Runs before each test. The four mkdir calls are joined by &&, so the first one that fails
    // skips the rest and fails the QVERIFY.
    void init() {
        base_ = std::make_unique<QTemporaryDir>();
        QVERIFY(base_->isValid());
        QDir base(base_->path());
        QVERIFY(base.mkdir(u"runtime"_s) && base.mkdir(u"state"_s) && base.mkdir(u"a"_s) &&
                base.mkdir(u"b"_s));
        // A runtime folder others may enter is refused.
        QVERIFY(QFile::setPermissions(base.filePath(u"runtime"_s), QFileDevice::ReadOwner |
                                                                       QFileDevice::WriteOwner |
                                                                       QFileDevice::ExeOwner));
    }
    // Each started copy is killed and waited for before it is deleted, and only after that is the
    // temporary tree removed. Resetting base_ first would delete the folders under copies that are
    // still running.
    void cleanup() {
        for (QProcess* p : std::as_const(started_)) {
            p->kill();
            p->waitForFinished();
            delete p;
        }
        started_.clear();
        base_.reset();
    }

    // The second copy in a folder ends at once; the first runs on, as does a copy elsewhere.
    // A copy that holds its folder listens on a socket in the runtime folder.
    void secondCopyInSameFolderEnds() {
        QProcess& first = start(u"a"_s);
        // The second copy may start only once the first has its socket and so holds folder a;
        // otherwise the two could race for it.
        QTRY_COMPARE_WITH_TIMEOUT(listeningCopies(), 1, StartTimeoutMs);
        QProcess& second = start(u"a"_s);
        // Ending at once must be a clean exit with code 0, not a crash or a timeout.
        QVERIFY2(second.waitForFinished(StartTimeoutMs), "the second copy kept running");
        QCOMPARE(second.exitStatus(), QProcess::NormalExit);
        QCOMPARE(second.exitCode(), 0);
        QProcess& elsewhere = start(u"b"_s);
        // A count of 2 shows that the copy in b got its own socket, so holding is per folder
        // rather than for the whole machine.
        QTRY_COMPARE_WITH_TIMEOUT(listeningCopies(), 2, StartTimeoutMs);
        QCOMPARE(elsewhere.state(), QProcess::Running);
        QCOMPARE(first.state(), QProcess::Running);
    }

private:
    // A sanitized start on a busy machine takes seconds.
    static constexpr int StartTimeoutMs = 15000;

    // Walks the runtime folder and its subfolders, hidden and system entries included, and counts
    // every entry whose lstat mode is a socket. lstat looks at a symbolic link itself, so a link
    // to a socket is not counted. An empty folder gives 0.
    int listeningCopies() const {
        int sockets = 0;
        QDirIterator entries(base_->filePath(u"runtime"_s),
                             QDir::AllEntries | QDir::System | QDir::Hidden | QDir::NoDotAndDotDot,
                             QDirIterator::Subdirectories);
        while (entries.hasNext()) {
            struct stat status {};
            if (::lstat(QFile::encodeName(entries.next()).constData(), &status) == 0 &&
                S_ISSOCK(status.st_mode))
                ++sockets;
        }
        return sockets;
    }

    // Points the runtime and state folders into the temporary base, uses the offscreen platform so
    // no display is needed, and runs the copy in the given folder. The process stays in started_,
    // which owns it until cleanup, so the returned reference stays valid for the whole test. The
    // call does not wait for the copy to start.
    QProcess& start(const QString& folder) {
        auto* process = new QProcess;
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(u"XDG_RUNTIME_DIR"_s, base_->filePath(u"runtime"_s));
        env.insert(u"XDG_STATE_HOME"_s, base_->filePath(u"state"_s));
        env.insert(u"QT_QPA_PLATFORM"_s, u"offscreen"_s);
        // LeakSanitizer ends a process with a nonzero code when it finds leaks, which would break
        // the exit-code check on the second copy.
        env.insert(u"ASAN_OPTIONS"_s, u"detect_leaks=0"_s);
        process->setProcessEnvironment(env);
        process->setWorkingDirectory(base_->filePath(folder));
        // Only standard error is forwarded to the test output; standard output is kept in the
        // process and never read.
        process->setProcessChannelMode(QProcess::ForwardedErrorChannel);
        process->start(QStringLiteral(VELDOR_PROGRAM), {});
        started_.append(process);
        return *process;
    }

    std::unique_ptr<QTemporaryDir> base_;
    QList<QProcess*> started_;
};

REGISTER_SUITE(OnePerFolderTest);
#include "test_one_per_folder.moc"
