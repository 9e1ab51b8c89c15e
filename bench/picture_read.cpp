// Reads one picture file the way a window does and ends: "box" decodes it for the main
// window's stretched picture box, "own" at its own size (the "ｻｲｽﾞ" layout), "view" shows it at
// its own size in a screen-sized window and then stretched over the box again, as the main
// window does when "ｻｲｽﾞ" is checked and unchecked, "page" the part that lands on the upper half
// of an A4 sheet at 600 dots an inch (printing). Prints the processor time of the read (steadier
// than the clock on a busy machine) and its time on the clock, the peak resident memory of the
// whole process and what was read.
#include "bench/peak_memory.h"
#include "platform/picture_decoding/picture_file.h"
#include "platform/widgets/picture_view.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QTextStream>

#include <ctime>
#include <memory>

namespace {

constexpr QSize MainBox(2532 / 15, 3732 / 15);
constexpr QSize A4At600(4961, 7016);
constexpr QSize Screen(1280, 1024);

qint64 processorMicroseconds() {
    timespec now{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &now);
    return qint64(now.tv_sec) * 1000000 + now.tv_nsec / 1000;
}

QSize readAs(const QString& use, const QString& path) {
    if (use == QLatin1String("box")) {
        const auto read = platform::readPicture(
            path, [](QSize own) { return platform::shrunkToBox(own, MainBox); });
        return read ? read->image.size() : QSize();
    }
    if (use == QLatin1String("own")) {
        const auto read = platform::readPicture(path);
        return read ? read->image.size() : QSize();
    }
    if (use == QLatin1String("view")) {
        QWidget window;
        window.resize(Screen);
        auto* view = new platform::PictureView(&window);
        view->setStretch(false);
        // Sized to the picture before it is read, as the main window's box is.
        view->resize(platform::readPictureSize(path).value_or(QSize()));
        if (!view->loadPicture(path))
            return {};
        window.show();
        window.grab();
        const QSize held = view->decodedSize();
        // Back to the stretched box, as unchecking "ｻｲｽﾞ" does.
        view->setStretch(true);
        view->place(QRect(QPoint(0, 0), MainBox));
        window.grab();
        return held;
    }
    const QRectF upperHalf(0, 0, A4At600.width(), A4At600.height() / 2);
    const auto part = platform::readPicturePart(path, upperHalf, A4At600);
    return part ? part->image.size() : QSize();
}

} // namespace

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    if (argc != 3)
        return 2;
    // Only a view needs widgets.
    const QString use = QString::fromLatin1(argv[1]);
    const auto app = use == QLatin1String("view") ? std::make_unique<QApplication>(argc, argv)
                                                  : std::make_unique<QGuiApplication>(argc, argv);
    QElapsedTimer timer;
    timer.start();
    const qint64 cpu = processorMicroseconds();
    const QSize read = readAs(use, QString::fromLocal8Bit(argv[2]));
    const qint64 cpuUs = processorMicroseconds() - cpu;
    const qint64 us = timer.nsecsElapsed() / 1000;
    QTextStream out(stdout);
    out << "read_cpu_us " << cpuUs << "\nread_us " << us << "\nrss_kb " << peakKiB() << "\nread "
        << (read.isValid() ? QStringLiteral("%1x%2").arg(read.width()).arg(read.height())
                           : QStringLiteral("none"))
        << "\n";
    return 0;
}
