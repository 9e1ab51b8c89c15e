// The floor of the start-up benchmark: a bare Qt window with as many widgets as the main
// window (about 130), with Japanese captions in the same Mincho face, shown and quit at its
// first paint.
#include "bench/first_paint.h"

#include <QApplication>
#include <QCheckBox>
#include <QLabel>
#include <QPushButton>
#include <QScrollBar>

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    QWidget window;
    window.setFont(QFont(QStringLiteral("IPAMincho"), 10));
    window.resize(453, 278);
    for (int i = 0; i < 42; ++i) {
        auto* cell = new QLabel(QString::number(i + 1), &window);
        cell->setGeometry(16 + (i % 7) * 18, 82 + (i / 7) * 18, 18, 18);
        cell->setFrameShape(QFrame::Panel);
        cell->setFrameShadow(QFrame::Raised);
    }
    for (int i = 0; i < 50; ++i) {
        new QLabel(&window);
    }
    for (int i = 0; i < 14; ++i) {
        (new QCheckBox(QStringLiteral("停止"), &window))
            ->move(16 + (i % 4) * 48, 200 + (i / 4) * 14);
    }
    for (int i = 0; i < 6; ++i) {
        (new QPushButton(QStringLiteral("設定"), &window))->move(160, 20 + i * 20);
    }
    for (int i = 0; i < 10; ++i) {
        (new QLabel(QStringLiteral("2026年12月"), &window))->move(16, 8 + i * 4);
    }
    new QScrollBar(Qt::Vertical, &window);
    new QScrollBar(Qt::Vertical, &window);
    auto* picture = new QLabel(&window);
    picture->setGeometry(272, 16, 169, 249);
    picture->setFrameShape(QFrame::Box);
    quitOnFirstPaint(window);
    window.show();
    return QApplication::exec();
}
