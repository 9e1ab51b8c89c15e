// The floor of saving a calendar page: the same JPEG loaded whole, drawn with QPainter at its
// own size into a page as large as the designer's (A4 at 96 dots an inch), and the page saved
// as a BMP. Prints the time from loading to the file written, its size and the peak resident
// memory of the whole process.
#include <QElapsedTimer>
#include <QFileInfo>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QTextStream>

#include <sys/resource.h>

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    if (argc != 2)
        return 2;
    const QString path = QStringLiteral("floor.bmp");
    QElapsedTimer timer;
    timer.start();
    {
        const QImage photo(QString::fromLocal8Bit(argv[1]));
        QImage page(794, 1123, QImage::Format_RGB32);
        page.fill(Qt::white);
        QPainter painter(&page);
        painter.drawImage(QPoint(51, 51), photo);
        painter.end();
        if (!page.save(path, "BMP"))
            return 1;
    }
    const qint64 us = timer.nsecsElapsed() / 1000;
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    QTextStream(stdout) << "save_us " << us << "\nbmp_bytes " << QFileInfo(path).size()
                        << "\nrss_kb " << usage.ru_maxrss << '\n';
    return 0;
}
