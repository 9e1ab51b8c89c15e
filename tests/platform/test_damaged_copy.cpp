/*
 * Tests how a damaged file's bytes are kept before the file is overwritten. keepCopy writes bytes
 * to a .bak file beside the target, named by the given time, and adds a -2 suffix when that name
 * is taken. When the target's folder cannot be written to, keepCopy falls back to a state folder
 * under XDG_STATE_HOME. DamagedCopies::beforeReplacing chooses from the read status whether a copy
 * is needed, skips content it has already kept, and reports through notice or error. StateHome
 * points that state folder at a temporary directory for the length of one test.
 */
#include "platform/core/damaged_copy.h"
#include "tests/support/file_bytes.h"
#include "tests/support/suites.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

using namespace Qt::Literals::StringLiterals;
using platform::FileBytes;
using platform::ReadStatus;

namespace {

// A fixed clock makes the copy names predictable, so two calls in a row fall within the same
// second and their names collide.
const QDateTime Now(QDate(2026, 12, 11), QTime(10, 0));

// Wraps bytes as a successful read, the form that beforeReplacing expects for content it may copy.
FileBytes readBytes(const QByteArray& bytes) {
    return {FileBytes::State::Read, bytes};
}

// Points XDG_STATE_HOME at a folder of the test's own for one scope.
class StateHome {
public:
    // The old value is saved before it is overwritten so that the destructor can restore it.
    StateHome() : old_(qgetenv("XDG_STATE_HOME")) {
        qputenv("XDG_STATE_HOME", QFile::encodeName(dir_.path()));
    }
    ~StateHome() { qputenv("XDG_STATE_HOME", old_); }
    // The folder that the code under test is expected to create inside the redirected state home.
    QString folder() const { return dir_.filePath(u"veldor"_s); }

private:
    QTemporaryDir dir_;
    QByteArray old_;
};

} // namespace

class DamagedCopyTest : public QObject {
    Q_OBJECT
private slots:
    // Copies never replace one another, also within one second.
    void copiesBesideTheFileUnderFreeNames() {
        QTemporaryDir dir;
        const QString path = dir.filePath(u"TABSLIP.DEF"_s);
        const QByteArray first("1\r\n\x93\xfa\x8b");
        const QByteArray second("@99\r\nx\r\n");
        // Same path, same time: the first name is taken, so this copy gets the -2 suffix rather
        // than replacing the first.
        const platform::KeptCopy a = platform::keepCopy(path, first, Now);
        const platform::KeptCopy b = platform::keepCopy(path, second, Now);
        QCOMPARE(a.path, dir.filePath(u"TABSLIP.DEF.20261211-100000.bak"_s));
        QCOMPARE(b.path, dir.filePath(u"TABSLIP.DEF.20261211-100000-2.bak"_s));
        QCOMPARE(fileBytes(a.path), first);
        QCOMPARE(fileBytes(b.path), second);
    }

    void fallsBackToTheStateFolder() {
        const StateHome home;
        QTemporaryDir dir;
        // The "gone" folder does not exist, so the copy cannot be written beside the file and
        // lands in the state folder.
        const QString path = dir.filePath(u"gone/202612.CAL"_s);
        const platform::KeptCopy copy = platform::keepCopy(path, "@32\r\n", Now);
        QCOMPARE(copy.path, home.folder() + u"/202612.CAL.20261211-100000.bak"_s);
        QCOMPARE(fileBytes(copy.path), QByteArray("@32\r\n"));
    }

    void keepsEachDamagedContentOnce() {
        QTemporaryDir dir;
        const QString path = dir.filePath(u"TABSLIP.DEF"_s);
        platform::DamagedCopies copies;
        // Whole, BlankTail and Missing need no copy: each gives an empty notice and leaves the
        // folder empty.
        QVERIFY(
            copies.beforeReplacing(path, readBytes("ok"), ReadStatus::Whole, Now).notice.isEmpty());
        QVERIFY(copies.beforeReplacing(path, readBytes("ok\r\n\r\n"), ReadStatus::BlankTail, Now)
                    .notice.isEmpty());
        QVERIFY(copies.beforeReplacing(path, {}, ReadStatus::Missing, Now).notice.isEmpty());
        QCOMPARE(QDir(dir.path()).entryList(QDir::Files), QStringList());

        const platform::BeforeReplace first =
            copies.beforeReplacing(path, readBytes("bad"), ReadStatus::Damaged, Now);
        QVERIFY(first.mayReplace());
        const QString copy = dir.filePath(u"TABSLIP.DEF.20261211-100000.bak"_s);
        // The notice names both the damaged file and the copy made of it.
        QVERIFY2(first.notice.contains(path) && first.notice.contains(copy),
                 qPrintable(first.notice));
        // The same damaged bytes a second time: replacing is still allowed, but no second file is
        // written and no notice is given.
        const platform::BeforeReplace again =
            copies.beforeReplacing(path, readBytes("bad"), ReadStatus::Damaged, Now);
        QVERIFY(again.mayReplace());
        QVERIFY(again.notice.isEmpty());
        QCOMPARE(QDir(dir.path()).entryList(QDir::Files),
                 QStringList{u"TABSLIP.DEF.20261211-100000.bak"_s});

        // Damaged anew, it is kept anew.
        QVERIFY(!copies.beforeReplacing(path, readBytes("worse"), ReadStatus::Damaged, Now)
                     .notice.isEmpty());
        // Different damaged bytes count as new content, so a second .bak file appears.
        QCOMPARE(QDir(dir.path()).entryList(QDir::Files).size(), 2);
    }

    void neverReplacesWhatItCannotKeep() {
        const StateHome home;
        QTemporaryDir dir;
        platform::DamagedCopies copies;
        const QString path = dir.filePath(u"TABSLIP.DEF"_s);
        // An unreadable file cannot be copied, so replacing is refused and the error names the
        // path.
        const platform::BeforeReplace unreadable = copies.beforeReplacing(
            path, {FileBytes::State::Unreadable, {}}, ReadStatus::Unreadable, Now);
        QVERIFY(!unreadable.mayReplace());
        QVERIFY2(unreadable.error.contains(path), qPrintable(unreadable.error));

        // Neither beside the file nor in the state folder.
        QVERIFY(QFile(home.folder()).open(QIODevice::WriteOnly));
        // With a plain file in the way of the state folder and no folder beside the target, there
        // is nowhere to keep a copy, so replacing is refused.
        const QString nowhere = dir.filePath(u"gone/TABSLIP.DEF"_s);
        const platform::BeforeReplace uncopied =
            copies.beforeReplacing(nowhere, readBytes("bad"), ReadStatus::Damaged, Now);
        QVERIFY(!uncopied.mayReplace());
        QVERIFY(uncopied.notice.isEmpty());
    }
};

// Registers the class with the test support's suite list.
REGISTER_SUITE(DamagedCopyTest);
#include "test_damaged_copy.moc"
