// Loads one picture into the main window's stretched picture box, sized as designed, and
// ends: the whole process is timed.
#include "mainwin/widgets/image_box.h"

#include <QApplication>

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    if (argc != 2)
        return 2;
    mainwin::ImageBox box;
    box.setGeometryTwips(QRect(4080, 240, 2532, 3732));
    return box.loadPicture(QString::fromLocal8Bit(argv[1])) ? 0 : 1;
}
