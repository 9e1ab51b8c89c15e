#include "mainwin/form1.h"
#include "platform/fonts.h"
#include "tests/support/harness.h"

#include <QApplication>
#include <QDir>
#include <QTextStream>

namespace {

QString outDir;

void save(QWidget& window, const QString& name) {
    window.show();
    QApplication::processEvents();
    const QString file = QDir(outDir).filePath(name + QStringLiteral(".png"));
    window.grab().save(file);
    QTextStream(stdout) << file << Qt::endl;
}

// The main window started on a given day.
void mainWindow(QDate today, const QString& name) {
    testing::Harness h;
    h.clock.set(QDateTime(today, QTime(10, 0)));
    h.windows->define<mainwin::Form1>(
        [&] { return new mainwin::Form1(h.state, h.services, *h.windows); });
    save(*h.windows->load<mainwin::Form1>(), name);
}

} // namespace

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    platform::installFontSubstitutions();
    outDir = argc > 1 ? QString::fromLocal8Bit(argv[1]) : QStringLiteral("build/screens");
    QDir().mkpath(outDir);
    mainWindow(QDate(2026, 12, 11), QStringLiteral("form1_2026_12"));
    mainWindow(QDate(2026, 1, 15), QStringLiteral("form1_2026_01"));
    mainWindow(QDate(2026, 5, 6), QStringLiteral("form1_2026_05"));
    return 0;
}
