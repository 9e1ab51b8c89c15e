/*
 * Paints a Scene into a new image, layer by layer from the sky to the nearest ground. Canvas holds
 * the painter, the picture size and one Mersenne Twister seeded by the caller. Every random place,
 * size and shape comes from that one generator, in the order the drawing steps ask for it. The
 * same scene and seed therefore repeat the picture exactly. Adding, removing or reordering a
 * random draw changes every element drawn after it. Places are given as fractions and turned into
 * pixels by Canvas::at.
 */
#include "demo/landscape.h"

#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>

#include <algorithm>
#include <cmath>
#include <numbers>
#include <random>
#include <vector>

namespace demo {

namespace {

// Shared by all the drawing steps. The painter starts with no pen, so shapes are filled without
// outlines. Steps that stroke lines set a pen and then return to Qt::NoPen.
class Canvas {
public:
    // The painter is declared before w and h, so it is built first. It is bound to `image` and
    // stays bound for the Canvas's lifetime.
    Canvas(QImage& image, quint32 seed)
        : painter(&image), w(image.width()), h(image.height()), rng_(seed) {
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setPen(Qt::NoPen);
    }

    // Every call advances the one generator. This is the only source of randomness in the drawing.
    double uniform(double from, double to) {
        return std::uniform_real_distribution<double>(from, to)(rng_);
    }
    // Turns fractions of the width and height into pixels. For a 640×480 picture, at(0.5, 0.25) is
    // (320, 120).
    QPointF at(double x, double y) const { return {x * w, y * h}; }

    QPainter painter;
    const double w;
    const double h;

private:
    std::mt19937 rng_;
};

// A line of hills: its height at each x is a sum of two waves around a base line.
struct Ridge {
    double base; // fraction of the height
    double amplitude;
    double wave1, wave2, phase1, phase2;

    // Because y grows downwards, subtracting the wave raises the ridge. The weights 0.6 and 0.4
    // add up to 1, so the ridge stays within base ± amplitude. With base 0.57 and amplitude 0.05
    // it runs between 0.52 and 0.62 of the height.
    double y(double xFraction) const {
        const double turn = 2 * std::numbers::pi * xFraction;
        return base - amplitude * (0.6 * std::sin(wave1 * turn + phase1) +
                                   0.4 * std::sin(wave2 * turn + phase2));
    }
};

// Gives 0.6 to 1.4 long swells and 1.8 to 3.2 shorter ones across the width. The phases span about
// a full turn, so each ridge starts at a different point of its waves.
Ridge randomRidge(Canvas& c, double base, double amplitude) {
    return {base,
            amplitude,
            c.uniform(0.6, 1.4),
            c.uniform(1.8, 3.2),
            c.uniform(0, 6.3),
            c.uniform(0, 6.3)};
}

void drawSky(Canvas& c, const Scene& scene) {
    // The gradient reaches the horizon colour at 62% of the height. Below that the colour stays
    // flat, and the hills cover most of that part.
    QLinearGradient sky(0, 0, 0, c.h * 0.62);
    sky.setColorAt(0, scene.skyTop);
    sky.setColorAt(1, scene.skyHorizon);
    c.painter.fillRect(QRectF(0, 0, c.w, c.h), sky);
}

// Draws 90 stars in the upper half, with radii of 0.5 to 1.6 pixels and random brightness. Their
// size is in pixels, so it does not grow with the picture.
void drawStars(Canvas& c) {
    for (int i = 0; i < 90; ++i) {
        const QPointF place = c.at(c.uniform(0, 1), c.uniform(0, 0.5));
        c.painter.setBrush(QColor(255, 255, 240, int(c.uniform(90, 255))));
        const double r = c.uniform(0.5, 1.6);
        c.painter.drawEllipse(place, r, r);
    }
}

void drawLight(Canvas& c, const Scene& scene) {
    const QPointF centre = c.at(scene.lightAt.x(), scene.lightAt.y());
    // The radius scales with the width. A sun on a 640-pixel picture has a radius of 41.6 pixels,
    // a moon 35.2.
    const double r = c.w * (scene.light == Light::Sun ? 0.065 : 0.055);
    QColor glow = scene.lightColor;
    // The halo fades from the light's colour to fully transparent at 2.5 radii. It is more opaque
    // for the sun (alpha 150) than for the moon (70).
    QRadialGradient halo(centre, r * 2.5);
    glow.setAlpha(scene.light == Light::Sun ? 150 : 70);
    halo.setColorAt(0, glow);
    glow.setAlpha(0);
    halo.setColorAt(1, glow);
    c.painter.setBrush(halo);
    c.painter.drawEllipse(centre, r * 2.5, r * 2.5);
    c.painter.setBrush(scene.lightColor);
    c.painter.drawEllipse(centre, r, r);
    if (scene.light == Light::Moon) { // a few grey seas on the full moon
        c.painter.setBrush(scene.lightColor.darker(112));
        c.painter.drawEllipse(centre + QPointF(-r * 0.3, -r * 0.2), r * 0.28, r * 0.22);
        c.painter.drawEllipse(centre + QPointF(r * 0.25, r * 0.3), r * 0.2, r * 0.16);
    }
}

// Each cloud is five overlapping ellipses, flattened to 0.7 of their width, scattered around a
// centre between 7% and 36% of the height.
void drawClouds(Canvas& c, const Scene& scene) {
    c.painter.setBrush(scene.cloudColor);
    for (int i = 0; i < scene.clouds; ++i) {
        const QPointF centre = c.at(c.uniform(0, 1), c.uniform(0.07, 0.36));
        const double width = c.w * c.uniform(0.12, 0.22);
        for (int puff = 0; puff < 5; ++puff) {
            const QPointF offset(c.uniform(-0.5, 0.5) * width, c.uniform(-0.2, 0.15) * width);
            const double r = width * c.uniform(0.25, 0.45);
            c.painter.drawEllipse(centre + offset, r, r * 0.7);
        }
    }
}

QPolygonF polygon(const Canvas& c, std::initializer_list<QPointF> fractions) {
    QPolygonF points;
    for (const QPointF& f : fractions)
        points << c.at(f.x(), f.y());
    return points;
}

// A lone volcano behind the hills, white at the top.
void drawPeak(Canvas& c, const Scene& scene) {
    // The shading runs from the summit down to the foot of the peak, lighter at the top.
    QLinearGradient shade(c.at(0, 0.25), c.at(0, 0.58));
    shade.setColorAt(0, scene.peakColor.lighter(115));
    shade.setColorAt(1, scene.peakColor);
    c.painter.setBrush(shade);
    c.painter.drawPolygon(polygon(
        c, {{0.06, 0.58}, {0.36, 0.27}, {0.42, 0.235}, {0.50, 0.24}, {0.56, 0.27}, {0.90, 0.58}}));
    c.painter.setBrush(QColor(248, 250, 255));
    // The snow cap repeats the summit points of the outline. It then closes with a jagged lower
    // edge between 0.33 and 0.38 of the height.
    c.painter.drawPolygon(polygon(c, {{0.36, 0.27},
                                      {0.42, 0.235},
                                      {0.50, 0.24},
                                      {0.56, 0.27},
                                      {0.626, 0.33},
                                      {0.58, 0.345},
                                      {0.53, 0.37},
                                      {0.48, 0.335},
                                      {0.43, 0.38},
                                      {0.38, 0.335},
                                      {0.34, 0.37},
                                      {0.302, 0.33}}));
}

void drawHill(Canvas& c, const Ridge& ridge, const QColor& color) {
    // The path starts at the bottom-left corner and follows the ridge through 49 points. It ends
    // at the bottom-right corner, so everything under the ridge is filled.
    QPainterPath path(QPointF(0, c.h));
    constexpr int Steps = 48;
    for (int i = 0; i <= Steps; ++i) {
        const double x = double(i) / Steps;
        path.lineTo(c.at(x, ridge.y(x)));
    }
    path.lineTo(c.w, c.h);
    path.closeSubpath();
    // The shading starts at the highest point the ridge can reach, so every crest begins in the
    // plain colour and darkens towards the bottom edge.
    QLinearGradient shade(c.at(0, ridge.base - ridge.amplitude), c.at(0, 1));
    shade.setColorAt(0, color);
    shade.setColorAt(1, color.darker(130));
    c.painter.setBrush(shade);
    c.painter.drawPath(path);
}

// Still water from the far hills down, with the sky's light mirrored in broken lines.
void drawLake(Canvas& c, const Scene& scene, double top) {
    QLinearGradient water(c.at(0, top), c.at(0, 1));
    water.setColorAt(0, scene.skyHorizon);
    water.setColorAt(1, scene.skyTop.darker(130));
    c.painter.setBrush(water);
    c.painter.drawRect(QRectF(c.at(0, top), c.at(1, 1)));
    // Returning here also skips the random draws for the glints. So a scene without light leaves
    // the generator where the next step expects it.
    if (scene.light == Light::None)
        return;
    QColor shine = scene.lightColor;
    // Draws glints every 1.2% of the height, starting 1% below the shore. Each glint is 2 pixels
    // high and centred under the light's x.
    for (double y = top + 0.01; y < 1; y += 0.012) {
        // The glints fade linearly with depth. With top 0.6, a glint at 0.8 gets 170 × (1 − 0.2 /
        // 0.4) = 85.
        shine.setAlpha(int(170 * (1 - (y - top) / (1 - top))));
        c.painter.setBrush(shine);
        const double half = c.uniform(0.02, 0.07);
        c.painter.drawRect(QRectF(c.at(scene.lightAt.x() - half, y), QSizeF(2 * half * c.w, 2)));
    }
}

// `foot` is in pixels and `size` is in pixels of height. The trunk is 0.14 of the size wide and
// 0.45 high.
void drawTree(Canvas& c, const Scene& scene, QPointF foot, double size) {
    c.painter.setBrush(QColor(92, 64, 44));
    c.painter.drawRect(
        QRectF(foot.x() - size * 0.07, foot.y() - size * 0.45, size * 0.14, size * 0.45));
    if (scene.treeKind == TreeKind::Conifer) {
        for (int tier = 0; tier < 3; ++tier) {
            // Each tier sits 0.32 of the size higher and 0.1 of the size narrower on each side.
            // The top tier is lightened.
            const double base = foot.y() - size * (0.3 + 0.32 * tier);
            const double half = size * (0.42 - 0.1 * tier);
            c.painter.setBrush(tier == 2 ? scene.treeColor.lighter(125) : scene.treeColor);
            c.painter.drawPolygon(
                QPolygonF({QPointF(foot.x() - half, base), QPointF(foot.x() + half, base),
                           QPointF(foot.x(), base - size * 0.55)}));
        }
        return;
    }
    const QPointF crown(foot.x(), foot.y() - size * 0.8);
    c.painter.setBrush(scene.treeColor);
    c.painter.drawEllipse(crown, size * 0.45, size * 0.42);
    c.painter.setBrush(scene.treeColor.lighter(122));
    c.painter.drawEllipse(crown + QPointF(-size * 0.12, -size * 0.12), size * 0.22, size * 0.2);
}

// Trees on the slope of the nearest hills, the lower (nearer) ones larger and in front.
void drawTrees(Canvas& c, const Scene& scene, const Ridge& ridge) {
    std::vector<QPointF> feet;
    for (int i = 0; i < scene.trees; ++i) {
        const double x = c.uniform(0.02, 0.98);
        feet.push_back(c.at(x, ridge.y(x) + c.uniform(0.01, 0.09)));
    }
    // Sorting by y paints the higher, farther trees first, so the lower, nearer ones overlap them.
    std::ranges::sort(feet, {}, &QPointF::y);
    for (const QPointF& foot : feet)
        drawTree(c, scene, foot, c.h * (0.05 + 0.12 * (foot.y() / c.h - 0.7)));
}

void drawGrass(Canvas& c, const Scene& scene) {
    for (int i = 0; i < scene.scatterCount; ++i) {
        const QPointF root = c.at(c.uniform(0, 1), 1.0);
        const QPointF tip =
            root + QPointF(c.w * c.uniform(-0.08, 0.08), -c.h * c.uniform(0.1, 0.24));
        QPainterPath stalk(root);
        // The control point stands straight above the root, 5% of the height below the tip. So
        // each stalk rises upright and then bends over to its tip.
        stalk.quadTo(QPointF(root.x(), tip.y() + c.h * 0.05), tip);
        c.painter.setPen(QPen(scene.scatterColor.darker(170), 1.5));
        c.painter.setBrush(Qt::NoBrush);
        c.painter.drawPath(stalk);
        // Resetting the pen keeps the plume at the tip, and every later fill, without an outline.
        c.painter.setPen(Qt::NoPen);
        c.painter.setBrush(scene.scatterColor);
        c.painter.drawEllipse(tip, c.w * 0.012, c.h * 0.022);
    }
}

void drawFalling(Canvas& c, const Scene& scene) {
    for (int i = 0; i < scene.scatterCount; ++i) {
        const QPointF place = c.at(c.uniform(0, 1), c.uniform(0, 1));
        if (scene.scatter == Scatter::Rain) {
            c.painter.setPen(QPen(scene.scatterColor, 1));
            // The rain streak has a fixed length in pixels, 4 to the left and 16 down, whatever
            // the picture size.
            c.painter.drawLine(place, place + QPointF(-4, 16));
            c.painter.setPen(Qt::NoPen);
            continue;
        }
        // The save and restore undo the translation and rotation for each item. Otherwise they
        // would pile up over the loop.
        c.painter.save();
        c.painter.translate(place);
        c.painter.rotate(c.uniform(0, 180));
        c.painter.setBrush(scene.scatterColor);
        const double r = scene.scatter == Scatter::Snow     ? c.uniform(1, 3)
                         : scene.scatter == Scatter::Petals ? c.uniform(2, 3.5)
                                                            : c.uniform(3, 5);
        c.painter.drawEllipse(QPointF(), r, scene.scatter == Scatter::Snow ? r : r * 0.6);
        c.painter.restore();
    }
}

} // namespace

QImage drawLandscape(const Scene& scene, QSize size, quint32 seed) {
    // The image is not cleared. drawSky fills the whole rectangle before anything else is drawn.
    QImage image(size, QImage::Format_RGB32);
    Canvas c(image, seed);
    drawSky(c, scene);
    if (scene.stars)
        drawStars(c);
    if (scene.light != Light::None)
        drawLight(c, scene);
    drawClouds(c, scene);
    if (scene.peak)
        drawPeak(c, scene);
    drawHill(c, randomRidge(c, 0.57, 0.05), scene.hills[0]);
    // The water starts at 0.6 and covers the lower part of the far hills, leaving them as a band
    // above it. It takes the place of the middle row of hills.
    if (scene.lake)
        drawLake(c, scene, 0.6);
    else
        drawHill(c, randomRidge(c, 0.67, 0.05), scene.hills[1]);
    // With a lake the near ridge is lowered to 0.86, so the water shows between the two rows of
    // hills. The same ridge is passed to drawTrees so the trees stand on it.
    const Ridge near = randomRidge(c, scene.lake ? 0.86 : 0.8, 0.045);
    drawHill(c, near, scene.hills[2]);
    drawTrees(c, scene, near);
    // Grass is drawn last, so it stands in front of the trees. Any other scatter except None falls
    // over the whole picture.
    if (scene.scatter == Scatter::Grass)
        drawGrass(c, scene);
    else if (scene.scatter != Scatter::None)
        drawFalling(c, scene);
    return image;
}

} // namespace demo
