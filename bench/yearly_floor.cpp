// The floor of the yearly printing: 12 months of 38 texts each and a year, bold in the same
// P Gothic face, drawn with QPainter into a QPdfWriter of landscape A4, from window twips
// stretched over the sheet. Prints the time from creating the writer to the file written, and
// the file's size.
#include <QDate>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QGuiApplication>
#include <QPainter>
#include <QPdfWriter>
#include <QTextStream>

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    const QString path = QStringLiteral("floor.pdf");
    QElapsedTimer timer;
    timer.start();
    {
        QPdfWriter writer(path);
        writer.setPageLayout(
            QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Landscape, QMarginsF()));
        QPainter painter(&writer);
        const double sx = writer.width() / 8868.0;
        const double sy = writer.height() / 6636.0;
        QFont font(QStringLiteral("IPAPGothic"));
        font.setBold(true);
        const auto draw = [&](int x, int y, const QString& text, QColor colour, double points) {
            font.setPointSizeF(points);
            painter.setFont(font);
            painter.setPen(colour);
            painter.drawText(QPointF(x * sx, y * sy + painter.fontMetrics().ascent()), text);
        };
        draw(100, 100, QStringLiteral(" 2026 "), Qt::magenta, 20);
        const QString headers = QStringLiteral("日月火水木金土");
        for (int m = 0; m < 12; ++m) {
            const int x = 200 + 2200 * (m % 4);
            const int y = 200 + 2000 * (m / 4);
            draw(x + 700, y, QStringLiteral(" %1 ").arg(m + 1), Qt::green, 16);
            for (int i = 0; i < 7; ++i)
                draw(x + 50 + 270 * i, y + 300, headers.mid(i, 1), Qt::black, 13);
            const int first = QDate(2026, m + 1, 1).dayOfWeek() % 7;
            for (int d = 1; d <= 30; ++d) {
                const int cell = first + d - 1;
                draw(x + 270 * (cell % 7), y + 500 + 220 * (cell / 7),
                     QStringLiteral(" %1 ").arg(d), cell % 7 == 0 ? Qt::red : Qt::black, 13);
            }
        }
    }
    const qint64 us = timer.nsecsElapsed() / 1000;
    QTextStream(stdout) << "pdf_us " << us << "\npdf_bytes " << QFileInfo(path).size() << '\n';
    return 0;
}
