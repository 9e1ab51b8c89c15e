#pragma once

#include <QColor>
#include <QImage>
#include <QPointF>
#include <QSize>

#include <array>

namespace demo {

// What falls over a landscape, or stands in front of it (grass).
enum class Scatter { None, Snow, Petals, Leaves, Rain, Grass };

enum class Light { None, Sun, Moon };

enum class TreeKind { Round, Conifer };

// One landscape of the demo, far to near: sky, stars, sun or moon, clouds, a snow-capped peak,
// a lake, three rows of hills with trees on the nearest, and what falls over it all. Places are
// fractions of the picture's width and height.
struct Scene {
    QColor skyTop;
    QColor skyHorizon;
    bool stars = false;
    Light light = Light::Sun;
    QPointF lightAt{0.7, 0.18};
    QColor lightColor{255, 244, 214};
    int clouds = 0;
    QColor cloudColor{125, 130, 160, 200};
    bool peak = false;
    QColor peakColor{96, 110, 140};
    bool lake = false;
    std::array<QColor, 3> hills; // far to near
    int trees = 0;
    TreeKind treeKind = TreeKind::Round;
    QColor treeColor;
    Scatter scatter = Scatter::None;
    QColor scatterColor;
    int scatterCount = 0;
};

// The scene drawn at `size`; the same scene and seed always give the same picture.
QImage drawLandscape(const Scene& scene, QSize size, quint32 seed);

} // namespace demo
