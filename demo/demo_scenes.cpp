/*
 * Describes each picture slot as a landscape Scene and gives it a picture file name. A few base
 * scenes (snowy day, blossoms, green summer, autumn leaves, moon night) fill in most fields over
 * the Scene defaults. The other scenes copy one base and override a handful of fields, so a change
 * to a base reaches every scene built on it. sceneOfSlot picks the scene by slot number, and
 * pictureNameOfSlot gives the file name for the same slot number.
 */
#include "demo/demo_scenes.h"

#include "core/picture_slots.h"

#include <QStringList>

namespace demo {

namespace {

const QColor WinterBlue(218, 228, 240);
const QColor SnowWhite(240, 244, 250);

// Leaves the light at the Scene default, a sun at (0.7, 0.18), and has no lake. The winter slot
// draws it as it is; January and February are built on it.
Scene snowyDay() {
    Scene s;
    s.skyTop = QColor(120, 165, 215);
    s.skyHorizon = QColor(225, 235, 245);
    s.peak = true;
    s.peakColor = QColor(150, 165, 190);
    // Far to near, as drawLandscape uses hills[0], [1] and [2]. The snowy slope in front is the
    // lightest of the three.
    s.hills = {QColor(200, 212, 230), WinterBlue, SnowWhite};
    s.trees = 9;
    s.treeKind = TreeKind::Conifer;
    s.treeColor = QColor(40, 84, 66);
    s.scatter = Scatter::Snow;
    // An alpha of 220 lets the hills show faintly through each flake.
    s.scatterColor = QColor(255, 255, 255, 220);
    s.scatterCount = 120;
    return s;
}

Scene blossoms() {
    Scene s;
    s.skyTop = QColor(130, 180, 230);
    s.skyHorizon = QColor(238, 232, 240);
    s.clouds = 3;
    s.hills = {QColor(150, 185, 150), QColor(130, 180, 110), QColor(110, 170, 90)};
    s.trees = 14;
    s.treeColor = QColor(246, 183, 205);
    s.scatter = Scatter::Petals;
    s.scatterColor = QColor(255, 205, 220);
    s.scatterCount = 110;
    return s;
}

// This is the only base with a lake. May, June, August, morning, summer and the fixed picture copy
// it directly, and evening copies it through August. Editing it changes all seven of those scenes.
// May, June, summer and evening clear the lake again.
Scene greenSummer() {
    Scene s;
    s.skyTop = QColor(30, 110, 210);
    s.skyHorizon = QColor(170, 215, 245);
    s.lightAt = {0.78, 0.12};
    s.lightColor = QColor(255, 250, 225);
    s.clouds = 4;
    s.lake = true;
    s.hills = {QColor(70, 140, 90), QColor(60, 150, 70), QColor(70, 160, 60)};
    s.trees = 10;
    s.treeColor = QColor(40, 125, 50);
    return s;
}

Scene autumnLeaves() {
    Scene s;
    s.skyTop = QColor(70, 135, 210);
    s.skyHorizon = QColor(240, 225, 200);
    s.lightAt = {0.25, 0.2};
    s.clouds = 2;
    s.peak = true;
    s.peakColor = QColor(120, 110, 130);
    s.hills = {QColor(190, 120, 80), QColor(205, 140, 60), QColor(170, 120, 60)};
    s.trees = 13;
    s.treeColor = QColor(215, 70, 40);
    s.scatter = Scatter::Leaves;
    s.scatterColor = QColor(230, 120, 40);
    s.scatterCount = 45;
    return s;
}

// Light::Moon makes drawLight add the darker seas to the disc. Clouds stay at 0, so no cloud
// shapes are drawn.
Scene moonNight() {
    Scene s;
    s.skyTop = QColor(10, 16, 48);
    s.skyHorizon = QColor(40, 60, 110);
    s.stars = true;
    s.light = Light::Moon;
    s.lightAt = {0.68, 0.17};
    s.lightColor = QColor(250, 240, 200);
    s.hills = {QColor(40, 52, 86), QColor(30, 42, 70), QColor(22, 30, 50)};
    s.trees = 6;
    s.treeKind = TreeKind::Conifer;
    s.treeColor = QColor(16, 30, 36);
    return s;
}

Scene january() {
    Scene s = snowyDay();
    s.scatterCount = 40;
    return s;
}

// Light::None skips the sun disc and its halo. With Round trees the crowns become the plum
// blossoms.
Scene february() {
    Scene s = snowyDay();
    s.skyTop = QColor(150, 160, 175);
    s.skyHorizon = QColor(210, 212, 218);
    s.light = Light::None;
    s.peak = false;
    s.treeKind = TreeKind::Round;
    s.treeColor = QColor(200, 60, 90); // plum blossom in the snow
    s.scatterCount = 220;
    return s;
}

Scene march() {
    Scene s = blossoms();
    s.hills = {QColor(165, 190, 150), QColor(175, 200, 120), QColor(150, 190, 100)};
    s.treeColor = QColor(236, 150, 180);
    s.scatter = Scatter::None;
    return s;
}

Scene may() {
    Scene s = greenSummer();
    s.skyTop = QColor(80, 150, 225);
    s.lake = false;
    s.hills = {QColor(120, 175, 120), QColor(110, 185, 90), QColor(130, 195, 80)};
    s.treeColor = QColor(100, 175, 60);
    return s;
}

// Clouds stay at 0, so no cloud shapes are drawn. Its 260 Rain items are drawn as 16-pixel
// streaks, not ellipses.
Scene june() {
    Scene s = greenSummer();
    s.skyTop = QColor(110, 118, 130);
    s.skyHorizon = QColor(180, 185, 192);
    s.light = Light::None;
    s.clouds = 6;
    s.cloudColor = QColor(150, 155, 165, 200);
    s.lake = false;
    s.hills = {QColor(70, 110, 95), QColor(50, 110, 70), QColor(45, 100, 60)};
    s.treeColor = QColor(110, 110, 200); // hydrangea in the rain
    s.scatter = Scatter::Rain;
    s.scatterColor = QColor(220, 230, 240, 150);
    s.scatterCount = 260;
    return s;
}

// At (0.5, 0.5) the sun sits just above the far ridge, which lies between 0.52 and 0.62 of the
// height. Its halo of 2.5 radii reaches down to the hills, which are drawn over it. The inherited
// lake mirrors the sun's colour under x = 0.5.
Scene august() {
    Scene s = greenSummer();
    s.skyTop = QColor(70, 70, 150);
    s.skyHorizon = QColor(250, 170, 90);
    s.lightAt = {0.5, 0.5};
    s.lightColor = QColor(255, 210, 120);
    s.clouds = 2;
    s.cloudColor = QColor(255, 200, 170, 170);
    s.hills = {QColor(90, 80, 110), QColor(70, 70, 80), QColor(50, 70, 50)};
    s.treeColor = QColor(40, 80, 40);
    return s;
}

// Grass is drawn by drawGrass as stalks rising from the bottom edge. It is not drawn by
// drawFalling, so 26 stalks are enough to fill the foreground.
Scene september() {
    Scene s = moonNight();
    s.scatter = Scatter::Grass; // pampas grass under the harvest moon
    s.scatterColor = QColor(225, 210, 160);
    s.scatterCount = 26;
    return s;
}

Scene november() {
    Scene s = autumnLeaves();
    s.skyHorizon = QColor(245, 205, 160);
    s.lightAt = {0.2, 0.4};
    s.lightColor = QColor(255, 225, 170);
    s.peak = false;
    s.hills = {QColor(150, 110, 90), QColor(170, 120, 70), QColor(140, 95, 50)};
    s.treeColor = QColor(225, 170, 40); // ginkgo yellow
    s.scatterColor = QColor(240, 190, 50);
    return s;
}

// The hills grow lighter towards the front, pale as under snow, while the night sky and moon stay.
Scene december() {
    Scene s = moonNight();
    s.lightColor = QColor(235, 240, 255);
    s.hills = {QColor(120, 135, 170), QColor(170, 182, 210), QColor(215, 222, 238)};
    s.treeColor = QColor(30, 60, 56);
    s.scatter = Scatter::Snow;
    s.scatterColor = QColor(255, 255, 255, 230);
    s.scatterCount = 90;
    return s;
}

// It keeps the lake inherited from greenSummer, so the low sun on the left is mirrored in the
// water below it.
Scene morning() {
    Scene s = greenSummer();
    s.skyTop = QColor(120, 150, 210);
    s.skyHorizon = QColor(250, 200, 170);
    s.lightAt = {0.22, 0.52};
    s.lightColor = QColor(255, 235, 200);
    s.cloudColor = QColor(255, 225, 225, 170);
    s.peak = true;
    s.peakColor = QColor(130, 120, 160);
    s.hills = {QColor(140, 150, 170), QColor(120, 150, 130), QColor(90, 140, 90)};
    return s;
}

// Built on August, so it keeps August's two clouds and their tinted colour. It drops the lake.
Scene evening() {
    Scene s = august();
    s.skyTop = QColor(90, 60, 120);
    s.skyHorizon = QColor(240, 110, 60);
    s.lightAt = {0.75, 0.5};
    s.lightColor = QColor(255, 160, 80);
    s.lake = false;
    s.hills = {QColor(110, 60, 80), QColor(80, 45, 60), QColor(50, 30, 40)};
    s.treeColor = QColor(30, 20, 30);
    return s;
}

Scene spring() {
    Scene s = blossoms();
    s.peak = true;
    s.peakColor = QColor(140, 150, 185);
    return s;
}

Scene summer() {
    Scene s = greenSummer();
    s.clouds = 5;
    s.lake = false;
    s.hills = {QColor(80, 150, 100), QColor(50, 140, 60), QColor(60, 150, 50)};
    s.trees = 18;
    s.treeColor = QColor(250, 200, 30); // a field of sunflowers
    return s;
}

// The only change is the lake. drawLake mirrors the moon's colour under its x of 0.68, and the
// middle row of hills gives way to the water.
Scene night() {
    Scene s = moonNight();
    s.lake = true;
    return s;
}

Scene fixedPicture() {
    Scene s = greenSummer();
    s.skyTop = QColor(60, 130, 220);
    s.skyHorizon = QColor(205, 228, 245);
    s.lightAt = {0.85, 0.1};
    s.clouds = 2;
    s.peak = true;
    s.peakColor = QColor(70, 90, 140);
    s.hills = {QColor(80, 120, 110), QColor(60, 130, 80), QColor(60, 120, 60)};
    s.treeKind = TreeKind::Conifer;
    s.treeColor = QColor(30, 90, 50);
    return s;
}

} // namespace

// Several scenes serve two slots: blossoms for April and spring, autumnLeaves for October and
// autumn, may for May and noon. C++ needs distinct case labels, so the core slot constants cannot
// equal 1 to 12. Any number not listed, including 0 or a negative one, falls to the fixed picture.
Scene sceneOfSlot(int slot) {
    switch (slot) {
    case 1:
        return january();
    case 2:
        return february();
    case 3:
        return march();
    case 4:
        return blossoms();
    case 5:
        return may();
    case 6:
        return june();
    case 7:
        return greenSummer();
    case 8:
        return august();
    case 9:
        return september();
    case 10:
        return autumnLeaves();
    case 11:
        return november();
    case 12:
        return december();
    case core::SpringSlot:
        return spring();
    case core::SummerSlot:
        return summer();
    case core::AutumnSlot:
        return autumnLeaves();
    case core::WinterSlot:
        return snowyDay();
    case core::MorningSlot:
        return morning();
    case core::NoonSlot:
        return may();
    case core::EveningSlot:
        return evening();
    case core::NightSlot:
        return night();
    default:
        return fixedPicture();
    }
}

QString pictureNameOfSlot(int slot) {
    static const QStringList others = {
        QStringLiteral("spring"),  QStringLiteral("summer"),  QStringLiteral("autumn"),
        QStringLiteral("winter"),  QStringLiteral("morning"), QStringLiteral("noon"),
        QStringLiteral("evening"), QStringLiteral("night"),   QStringLiteral("fixed")};
    // Month slots are written in base 10, two wide, padded with '0': slot 4 gives "month04.jpg"
    // and slot 12 gives "month12.jpg".
    if (slot <= core::MonthSlotCount)
        return QStringLiteral("month%1.jpg").arg(slot, 2, 10, QLatin1Char('0'));
    // The name is found by the slot's distance from core::SpringSlot. So SpringSlot gives
    // "spring.jpg", and SpringSlot + 8 gives "fixed.jpg". The list's order has to follow the slot
    // numbers from spring on.
    return others[slot - core::SpringSlot] + QStringLiteral(".jpg");
}

} // namespace demo
