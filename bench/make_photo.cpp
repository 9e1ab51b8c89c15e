// Generates the picture benchmark's photograph: 6000 x 4000 pixels, a gradient with noise
// so that it compresses like a camera picture, JPEG quality 90.
#include <QGuiApplication>
#include <QImage>

#include <random>

int main(int argc, char** argv) {
    QGuiApplication app(argc, argv);
    if (argc != 2)
        return 2;
    QImage image(6000, 4000, QImage::Format_RGB32);
    std::mt19937 random(20261211);
    std::normal_distribution<float> noise(0.0f, 18.0f);
    for (int y = 0; y < image.height(); ++y) {
        auto* line = reinterpret_cast<QRgb*>(image.scanLine(y));
        for (int x = 0; x < image.width(); ++x) {
            const auto channel = [&](int base) {
                return qBound(0, base + int(noise(random)), 255);
            };
            line[x] = qRgb(channel(x * 255 / 6000), channel(y * 255 / 4000), channel(128));
        }
    }
    return image.save(QString::fromLocal8Bit(argv[1]), "JPG", 90) ? 0 : 1;
}
