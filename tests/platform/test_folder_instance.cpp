#include "platform/folder_instance.h"
#include "tests/support/suites.h"

#include <QDir>
#include <QFile>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

#include <atomic>
#include <thread>

using namespace platform;
using namespace Qt::Literals::StringLiterals;

namespace {

struct LaterCopy {
    bool first = true;
    bool answered = false;
};

// A copy started in `folder` on a thread of its own, as a second process would: the first
// copy's socket is answered by this thread's event loop meanwhile.
LaterCopy startLaterCopy(const QString& folder, const QString& runtime, int timeoutMs = 5000) {
    LaterCopy result;
    std::atomic<bool> done = false;
    std::thread copy([&] {
        FolderInstance later(u"veldor"_s, folder, runtime);
        result.first = later.isFirst();
        if (!result.first)
            result.answered = later.askFirstToComeForward(timeoutMs);
        done = true;
    });
    while (!done)
        QTest::qWait(10);
    copy.join();
    return result;
}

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
        data_ = base.filePath(u"data"_s);
    }
    void cleanup() { base_.reset(); }

    // A second copy in the same folder, reached by another name too, brings the first forward.
    void laterCopyInSameFolderAsksFirstToComeForward() {
        FolderInstance first(u"veldor"_s, data_, runtime_);
        QVERIFY(first.isFirst());
        QSignalSpy asked(&first, &FolderInstance::comeForwardAsked);
        QVERIFY(QFile::link(data_, base_->filePath(u"link"_s)));
        for (const QString& folder :
             {data_, base_->filePath(u"link"_s), QString(data_ + u"/."_s)}) {
            const LaterCopy later = startLaterCopy(folder, runtime_);
            QVERIFY2(!later.first, qPrintable(folder));
            QVERIFY(later.answered);
        }
        QCOMPARE(asked.size(), 3);
    }

    void copiesInOtherFoldersRunSideBySide() {
        FolderInstance first(u"veldor"_s, data_, runtime_);
        QVERIFY(startLaterCopy(base_->filePath(u"other"_s), runtime_).first);
        FolderInstance tabslipLike(u"other-program"_s, data_, runtime_);
        QVERIFY(tabslipLike.isFirst());
    }

    // A copy that ended, or was killed and left its socket behind, keeps no later copy out.
    void endedCopyKeepsNoneOut() {
        { FolderInstance first(u"veldor"_s, data_, runtime_); }
        FolderInstance second(u"veldor"_s, data_, runtime_);
        QVERIFY(second.isFirst());
        QSignalSpy asked(&second, &FolderInstance::comeForwardAsked);
        QVERIFY(startLaterCopy(data_, runtime_).answered);
        QCOMPARE(asked.size(), 1);
    }

private:
    std::unique_ptr<QTemporaryDir> base_;
    QString runtime_;
    QString data_;
};

REGISTER_SUITE(FolderInstanceTest);
#include "test_folder_instance.moc"
