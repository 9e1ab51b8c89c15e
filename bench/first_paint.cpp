/*
 * Ends a benchmark process after a window's first paint, reporting the peak resident memory read
 * from the kernel's status file.
 */
#include "bench/first_paint.h"

#include <QApplication>
#include <QFile>
#include <QTimer>
#include <QWidget>

#include <cstdio>

namespace {

long peakRssKb() {
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly)) {
        return 0;
    }
    for (const QByteArray& line : status.readAll().split('\n')) {
        if (line.startsWith("VmHWM:")) {
            // A line such as "VmHWM:   12345 kB" yields 12345; the first field after the label is
            // the number in KiB.
            return line.mid(6).trimmed().split(' ').first().toLong();
        }
    }
    return 0;
}

class FirstPaint : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject* watched, QEvent* e) override {
        // seen_ keeps later paints from queuing another exit.
        if (e->type() == QEvent::Paint && !seen_) {
            seen_ = true;
            // Quit once this paint has reached the screen.
            QTimer::singleShot(0, [] {
                std::printf("rss_kb %ld\n", peakRssKb());
                std::fflush(stdout);
                QApplication::exit(0);
            });
        }
        return QObject::eventFilter(watched, e);
    }

private:
    bool seen_ = false;
};

} // namespace

void quitOnFirstPaint(QWidget& window) {
    window.installEventFilter(new FirstPaint(&window));
}
