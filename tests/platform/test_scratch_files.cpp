#include "platform/scratch_files.h"
#include "platform/textfile.h"
#include "tests/support/suites.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

#include <sys/stat.h>
#include <utime.h>

using namespace platform;
using namespace Qt::Literals::StringLiterals;

namespace {

void makeFile(const QString& path, qint64 secondsOld) {
    QFile f(path);
    QVERIFY(f.open(QIODevice::WriteOnly));
    f.close();
    const qint64 when = QDateTime::currentSecsSinceEpoch() - secondsOld;
    const utimbuf times{when, when};
    QCOMPARE(::utime(QFile::encodeName(path).constData(), &times), 0);
}

} // namespace

class ScratchFilesTest : public QObject {
    Q_OBJECT
private slots:
    void scratchNames_data() {
        QTest::addColumn<QString>("name");
        QTest::addColumn<bool>("scratch");
        QTest::newRow("letters") << u"VELDOR.DEF.aBcDeF"_s << true;
        QTest::newRow("letters and digits") << u"VELDOR.DEF.Ab12Z9"_s << true;
        QTest::newRow("five characters") << u"VELDOR.DEF.abcde"_s << false;
        QTest::newRow("seven characters") << u"VELDOR.DEF.abcdefg"_s << false;
        QTest::newRow("no dot") << u"VELDOR.DEFxabcdef"_s << false;
        QTest::newRow("a blank") << u"VELDOR.DEF.abc ef"_s << false;
        QTest::newRow("full-width letter") << u"VELDOR.DEF.abcdeＡ"_s << false;
        QTest::newRow("another file's") << u"DAYCAL.DEF.abcdef"_s << false;
        QTest::newRow("the file itself") << u"VELDOR.DEF"_s << false;
    }
    void scratchNames() {
        QFETCH(QString, name);
        QFETCH(bool, scratch);
        QCOMPARE(isScratchFileOf(name, u"VELDOR.DEF"), scratch);
    }

    // Only the scratch files of the program's own files that are older than the program go.
    void removesOnlyStaleScratchFilesOfDataFiles() {
        QTemporaryDir dir;
        QVERIFY(dir.isValid());
        const QStringList stale{u"VELDOR.DEF.xYz123"_s, u"202612.CAL.QwErTy"_s};
        const QStringList kept{u"VELDOR.DEF"_s,        u"VELDOR.DEF.abc"_s,
                               u"notes.txt.aBcDeF"_s,  u"VELDOR.DEF.newer1"_s,
                               u"202612.CAL.folder"_s, u"202612.CAL.linkto"_s};
        for (const QString& name : stale)
            makeFile(dir.filePath(name), 3600);
        for (const QString& name : {kept[0], kept[1], kept[2]})
            makeFile(dir.filePath(name), 3600);
        makeFile(dir.filePath(kept[3]), 0);
        QVERIFY(QDir(dir.path()).mkdir(kept[4]));
        QVERIFY(QFile::link(dir.filePath(kept[0]), dir.filePath(kept[5])));
        const QDateTime started = QDateTime::currentDateTime().addSecs(-60);
        removeStaleScratchFilesIn(
            dir.path(),
            [](QStringView name) { return name == u"VELDOR.DEF" || name == u"202612.CAL"; },
            started);
        QStringList left =
            QDir(dir.path())
                .entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::System | QDir::Hidden);
        left.sort();
        QStringList expected = kept;
        expected.sort();
        QCOMPARE(left, expected);
    }

    // A save removes its own file's stale scratch files and nothing of any other file.
    void saveRemovesItsStaleScratchFiles() {
        QTemporaryDir dir;
        QVERIFY(dir.isValid());
        makeFile(dir.filePath(u"DAYCAL.DEF.AbCdEf"_s), 3600 * 24);
        makeFile(dir.filePath(u"VELDOR.DEF.AbCdEf"_s), 3600 * 24);
        QVERIFY(writeLines(dir.filePath(u"DAYCAL.DEF"_s), {u"0"_s}).ok);
        QCOMPARE(QDir(dir.path()).entryList(QDir::Files),
                 (QStringList{u"DAYCAL.DEF"_s, u"VELDOR.DEF.AbCdEf"_s}));
    }

    void startTimeIsThisProcesses() {
        const QDateTime started = processStartTime();
        QVERIFY(started.isValid());
        QVERIFY(started <= QDateTime::currentDateTime());
        QVERIFY(started > QDateTime::currentDateTime().addSecs(-3600));
    }
};

REGISTER_SUITE(ScratchFilesTest);
#include "test_scratch_files.moc"
