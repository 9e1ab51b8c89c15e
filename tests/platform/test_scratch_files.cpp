/*
 * Tests how scratch files left by interrupted saves are recognised and removed. isScratchFileOf
 * decides from the name alone whether an entry is a hidden scratch copy of a given file.
 * removeStaleScratchFilesIn applies that test with a predicate naming the program's data files and
 * a start time, and removes only plain files older than that time. writeLines removes its own
 * file's stale scratch files as it saves. A forked child, killed by the file-size limit, leaves
 * what a save killed part way leaves. processStartTime supplies the cut-off a real start would
 * use.
 */
#include "platform/core/file_writer.h"
#include "platform/core/scratch_files.h"
#include "platform/core/textfile.h"
#include "tests/support/file_bytes.h"
#include "tests/support/suites.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

#include <csignal>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>
#include <utime.h>

using namespace platform;
using namespace Qt::Literals::StringLiterals;

namespace {

// Creates an empty file and sets both its access and modification times secondsOld seconds back.
// This lets the staleness cut-off be tested without waiting.
void makeFile(const QString& path, qint64 secondsOld) {
    QFile f(path);
    QVERIFY(f.open(QIODevice::WriteOnly));
    f.close();
    const qint64 when = QDateTime::currentSecsSinceEpoch() - secondsOld;
    const utimbuf times{when, when};
    QCOMPARE(::utime(QFile::encodeName(path).constData(), &times), 0);
}

// Sorted names of every entry, hidden and system ones included (QDir::System also lists broken
// links), so no leftover can escape the comparisons.
QStringList entries(const QString& folder) {
    QStringList names = QDir(folder).entryList(QDir::AllEntries | QDir::NoDotAndDotDot |
                                               QDir::System | QDir::Hidden);
    names.sort();
    return names;
}

// Names the data files whose scratch files may go. The `.notes.txt...` entry below is kept because
// notes.txt is not in this list.
bool isDataFile(QStringView name) {
    return name == u"VELDOR.DEF" || name == u"TABSLIP.DEF" || name == u"202612.CAL" ||
           name == u"DAYCAL.DEF" || name == u"VD202612.BMP";
}

// Saves `bytes` to `path` in a child process that the system kills once the file being
// written passes `limit` bytes, as a kill part way through a save does.
void saveKilledPartWay(const QString& path, const QByteArray& bytes, rlim_t limit) {
    // The save runs in a child, so the signal that stops it ends only the child and not the test
    // runner.
    const pid_t child = ::fork();
    QVERIFY(child >= 0);
    if (child == 0) {
        // The default action of SIGXFSZ ends the process once a write passes the limit. Resetting
        // it means an inherited ignore setting cannot turn the kill into a mere failed write.
        std::signal(SIGXFSZ, SIG_DFL);
        // The soft and hard limits are equal, so the child cannot raise the limit again.
        const rlimit cut{limit, limit};
        ::setrlimit(RLIMIT_FSIZE, &cut);
        writeFile(path, bytes);
        ::_exit(0);
    }
    int status = 0;
    QCOMPARE(::waitpid(child, &status, 0), child);
    // The child must have died by a signal. A normal _exit(0) would mean the whole save fitted
    // under the limit.
    QVERIFY(WIFSIGNALED(status));
}

} // namespace

class ScratchFilesTest : public QObject {
    Q_OBJECT
private slots:
    void scratchNames_data() {
        QTest::addColumn<QString>("name");
        QTest::addColumn<bool>("scratch");
        // A scratch name is a leading dot, the file's full name, `.veldor-`, exactly six ASCII
        // letters or digits, then `.tmp`. Each row below breaks one of those parts.
        QTest::newRow("letters") << u".VELDOR.DEF.veldor-aBcDeF.tmp"_s << true;
        QTest::newRow("letters and digits") << u".VELDOR.DEF.veldor-Ab12Z9.tmp"_s << true;
        QTest::newRow("the file's name and six letters") << u"VELDOR.DEF.backup"_s << false;
        QTest::newRow("the file's name and six digits") << u"VELDOR.DEF.123456"_s << false;
        QTest::newRow("not hidden") << u"VELDOR.DEF.veldor-aBcDeF.tmp"_s << false;
        QTest::newRow("five characters") << u".VELDOR.DEF.veldor-abcde.tmp"_s << false;
        QTest::newRow("seven characters") << u".VELDOR.DEF.veldor-abcdefg.tmp"_s << false;
        QTest::newRow("no ending") << u".VELDOR.DEF.veldor-abcdef"_s << false;
        QTest::newRow("another ending") << u".VELDOR.DEF.veldor-abcdef.tmp.bak"_s << false;
        QTest::newRow("another program's") << u".VELDOR.DEF.kate-abcdef.tmp"_s << false;
        QTest::newRow("a blank") << u".VELDOR.DEF.veldor-abc ef.tmp"_s << false;
        // A full-width letter counts as a letter to Unicode-aware checks, so this row requires
        // plain ASCII.
        QTest::newRow("full-width letter") << u".VELDOR.DEF.veldor-abcdeＡ.tmp"_s << false;
        QTest::newRow("another file's") << u".DAYCAL.DEF.veldor-abcdef.tmp"_s << false;
        QTest::newRow("the file itself") << u"VELDOR.DEF"_s << false;
    }
    void scratchNames() {
        QFETCH(QString, name);
        QFETCH(bool, scratch);
        QCOMPARE(isScratchFileOf(name, u"VELDOR.DEF"), scratch);
    }

    // Only the scratch files of the program's own files that are older than the program go;
    // files a person named, however close their names, stay.
    void removesOnlyStaleScratchFilesOfDataFiles() {
        QTemporaryDir dir;
        QVERIFY(dir.isValid());
        const QStringList stale{u".VELDOR.DEF.veldor-xYz123.tmp"_s,
                                u".202612.CAL.veldor-QwErTy.tmp"_s};
        const QStringList oldKept{u"VELDOR.DEF"_s,
                                  u"VELDOR.DEF.backup"_s,
                                  u"TABSLIP.DEF.old123"_s,
                                  u"202612.CAL.abcdef"_s,
                                  u"DAYCAL.DEF.copy01"_s,
                                  u"VD202612.BMP.origin"_s,
                                  u"VELDOR.DEF.Ab12Z9"_s,
                                  u".notes.txt.veldor-aBcDeF.tmp"_s,
                                  u".VELDOR.DEF.veldor-abc.tmp"_s};
        // All are made an hour old, well before the cut-off used below.
        for (const QString& name : stale + oldKept)
            makeFile(dir.filePath(name), 3600);
        // Made just now, so it is newer than the cut-off one minute back. It counts as in use and
        // is kept.
        const QString newer = u".VELDOR.DEF.veldor-newer1.tmp"_s;
        makeFile(dir.filePath(newer), 0);
        // A folder and a link that carry scratch names are both kept, because only plain files are
        // removed.
        const QString folder = u".202612.CAL.veldor-folder.tmp"_s;
        QVERIFY(QDir(dir.path()).mkdir(folder));
        const QString link = u".202612.CAL.veldor-linkto.tmp"_s;
        QVERIFY(QFile::link(dir.filePath(oldKept[0]), dir.filePath(link)));
        // The cut-off falls one minute back, between the hour-old files and the one made just now.
        const QDateTime started = QDateTime::currentDateTime().addSecs(-60);
        removeStaleScratchFilesIn(dir.path(), isDataFile, started);
        QStringList expected = oldKept + QStringList{newer, folder, link};
        expected.sort();
        QCOMPARE(entries(dir.path()), expected);
    }

    // A save removes its own file's stale scratch files and nothing of any other file.
    void saveRemovesItsStaleScratchFiles() {
        QTemporaryDir dir;
        QVERIFY(dir.isValid());
        // Both scratch files are a day old and stale by any start time. The save of DAYCAL.DEF may
        // remove only its own one, and the VELDOR.DEF scratch file and the backup must stay.
        makeFile(dir.filePath(u".DAYCAL.DEF.veldor-AbCdEf.tmp"_s), 3600 * 24);
        makeFile(dir.filePath(u".VELDOR.DEF.veldor-AbCdEf.tmp"_s), 3600 * 24);
        makeFile(dir.filePath(u"DAYCAL.DEF.backup"_s), 3600 * 24);
        QVERIFY(writeLines(dir.filePath(u"DAYCAL.DEF"_s), {u"0"_s}).ok);
        QCOMPARE(entries(dir.path()), (QStringList{u".VELDOR.DEF.veldor-AbCdEf.tmp"_s,
                                                   u"DAYCAL.DEF"_s, u"DAYCAL.DEF.backup"_s}));
    }

    // What a save killed part way leaves beside the file is its scratch file, which a later
    // start removes; the file itself is as it was.
    void scratchFileOfKilledSaveIsRemoved() {
        QTemporaryDir dir;
        QVERIFY(dir.isValid());
        const QString file = dir.filePath(u"DAYCAL.DEF"_s);
        putBytes(file, "old\r\n");
        // A 4096-byte limit against 100000 bytes: the child dies while writing, before its scratch
        // file can take DAYCAL.DEF's place.
        saveKilledPartWay(file, QByteArray(100000, 'x'), 4096);
        const QStringList left = entries(dir.path());
        // The leading dot sorts first, so left[0] is the scratch file and left[1] the untouched
        // data file.
        QCOMPARE(left.size(), 2);
        QCOMPARE(left[1], u"DAYCAL.DEF"_s);
        QVERIFY2(isScratchFileOf(left[0], u"DAYCAL.DEF"), qPrintable(left[0]));
        // A cut-off one second ahead makes the scratch file just written count as older than the
        // start.
        removeStaleScratchFilesIn(dir.path(), isDataFile, QDateTime::currentDateTime().addSecs(1));
        QCOMPARE(entries(dir.path()), QStringList{u"DAYCAL.DEF"_s});
        QCOMPARE(fileBytes(file), QByteArray("old\r\n"));
    }

    void startTimeIsThisProcesses() {
        const QDateTime started = processStartTime();
        QVERIFY(started.isValid());
        QVERIFY(started <= QDateTime::currentDateTime());
        // The time must be this process's own start, so it lies between an hour ago and now.
        QVERIFY(started > QDateTime::currentDateTime().addSecs(-3600));
    }
};

REGISTER_SUITE(ScratchFilesTest);
#include "test_scratch_files.moc"
