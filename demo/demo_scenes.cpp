#include "demo/demo_scenes.h"

#include "core/picture_slots.h"

#include <QStringList>

namespace demo {

namespace {

const QColor SnowWhite(240, 244, 250);

Scene snowyDay() {
    Scene s;
    s.skyTop = QColor(65, 115, 190);
    s.skyHorizon = QColor(110, 122, 158);
    s.lightAt = {0.95, 0.04};
    s.peak = true;
    s.peakColor = QColor(105, 115, 150);
    s.hills = {QColor(120, 125, 150), QColor(115, 120, 150), SnowWhite};
    s.trees = 9;
    s.treeKind = TreeKind::Conifer;
    s.treeColor = QColor(40, 84, 66);
    s.scatter = Scatter::Snow;
    s.scatterColor = QColor(255, 255, 255, 220);
    s.scatterCount = 120;
    return s;
}

Scene blossoms() {
    Scene s;
    s.skyTop = QColor(70, 110, 190);
    s.skyHorizon = QColor(125, 110, 150);
    s.lightAt = {0.95, 0.04};
    s.clouds = 3;
    s.cloudColor = QColor(120, 122, 150, 200);
    s.hills = {QColor(105, 120, 120), QColor(95, 130, 110), QColor(110, 170, 90)};
    s.trees = 14;
    s.treeColor = QColor(246, 183, 205);
    s.scatter = Scatter::Petals;
    s.scatterColor = QColor(255, 205, 220);
    s.scatterCount = 110;
    return s;
}

Scene greenSummer() {
    Scene s;
    s.skyTop = QColor(45, 105, 200);
    s.skyHorizon = QColor(80, 130, 200);
    s.lightAt = {0.95, 0.04};
    s.lightColor = QColor(255, 250, 225);
    s.clouds = 4;
    s.lake = true;
    s.hills = {QColor(80, 120, 130), QColor(75, 130, 100), QColor(70, 160, 60)};
    s.trees = 10;
    s.treeColor = QColor(40, 125, 50);
    return s;
}

Scene autumnLeaves() {
    Scene s;
    s.skyTop = QColor(75, 115, 195);
    s.skyHorizon = QColor(140, 120, 150);
    s.lightAt = {0.95, 0.04};
    s.clouds = 2;
    s.peak = true;
    s.peakColor = QColor(120, 100, 150);
    s.hills = {QColor(150, 115, 95), QColor(145, 120, 80), QColor(170, 120, 60)};
    s.trees = 13;
    s.treeColor = QColor(215, 70, 40);
    s.scatter = Scatter::Leaves;
    s.scatterColor = QColor(230, 120, 40);
    s.scatterCount = 45;
    return s;
}

Scene moonNight() {
    Scene s;
    s.skyTop = QColor(80, 110, 175);
    s.skyHorizon = QColor(105, 120, 165);
    s.stars = true;
    s.light = Light::Moon;
    s.lightAt = {0.95, 0.04};
    s.lightColor = QColor(250, 240, 200);
    s.hills = {QColor(110, 122, 158), QColor(115, 120, 150), QColor(22, 30, 50)};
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

Scene february() {
    Scene s = snowyDay();
    s.skyTop = QColor(112, 118, 130);
    s.skyHorizon = QColor(115, 120, 130);
    s.light = Light::None;
    s.peak = false;
    s.treeKind = TreeKind::Round;
    s.treeColor = QColor(200, 60, 90); // plum blossom in the snow
    s.scatterCount = 220;
    return s;
}

Scene march() {
    Scene s = blossoms();
    s.hills = {QColor(105, 120, 120), QColor(105, 125, 88), QColor(150, 190, 100)};
    s.treeColor = QColor(200, 110, 145);
    s.scatter = Scatter::None;
    return s;
}

Scene may() {
    Scene s = greenSummer();
    s.skyTop = QColor(60, 110, 190);
    s.lake = false;
    s.hills = {QColor(95, 130, 110), QColor(85, 135, 95), QColor(130, 195, 80)};
    s.treeColor = QColor(100, 175, 60);
    return s;
}

Scene june() {
    Scene s = greenSummer();
    s.skyTop = QColor(105, 112, 125);
    s.skyHorizon = QColor(120, 125, 130);
    s.light = Light::None;
    s.clouds = 6;
    s.cloudColor = QColor(120, 122, 132, 200);
    s.lake = false;
    s.hills = {QColor(95, 120, 110), QColor(85, 125, 95), QColor(45, 100, 60)};
    s.treeColor = QColor(110, 110, 200); // hydrangea in the rain
    s.scatter = Scatter::Rain;
    s.scatterColor = QColor(220, 230, 240, 150);
    s.scatterCount = 260;
    return s;
}

Scene august() {
    Scene s = greenSummer();
    s.skyTop = QColor(95, 105, 170);
    s.skyHorizon = QColor(165, 120, 95);
    s.lightAt = {0.95, 0.04};
    s.lightColor = QColor(255, 210, 120);
    s.clouds = 2;
    s.cloudColor = QColor(170, 115, 120, 170);
    s.hills = {QColor(130, 110, 130), QColor(115, 120, 110), QColor(50, 70, 50)};
    s.treeColor = QColor(40, 80, 40);
    return s;
}

Scene september() {
    Scene s = moonNight();
    s.scatter = Scatter::Grass; // pampas grass under the harvest moon
    s.scatterColor = QColor(225, 210, 160);
    s.scatterCount = 26;
    return s;
}

Scene november() {
    Scene s = autumnLeaves();
    s.skyHorizon = QColor(150, 120, 110);
    s.lightAt = {0.95, 0.04};
    s.lightColor = QColor(255, 225, 170);
    s.peak = false;
    s.hills = {QColor(150, 110, 90), QColor(150, 120, 70), QColor(140, 95, 50)};
    s.treeColor = QColor(225, 170, 40); // ginkgo yellow
    s.scatterColor = QColor(240, 190, 50);
    return s;
}

Scene december() {
    Scene s = moonNight();
    s.lightColor = QColor(235, 240, 255);
    s.hills = {QColor(110, 122, 158), QColor(120, 125, 150), QColor(215, 222, 238)};
    s.treeColor = QColor(30, 60, 56);
    s.scatter = Scatter::Snow;
    s.scatterColor = QColor(255, 255, 255, 230);
    s.scatterCount = 90;
    return s;
}

Scene morning() {
    Scene s = greenSummer();
    s.skyTop = QColor(85, 115, 190);
    s.skyHorizon = QColor(165, 120, 110);
    s.lightAt = {0.02, 0.32};
    s.lightColor = QColor(255, 235, 200);
    s.cloudColor = QColor(160, 118, 135, 170);
    s.peak = true;
    s.peakColor = QColor(120, 110, 150);
    s.hills = {QColor(115, 120, 150), QColor(95, 130, 110), QColor(90, 140, 90)};
    return s;
}

Scene evening() {
    Scene s = august();
    s.skyTop = QColor(125, 100, 160);
    s.skyHorizon = QColor(170, 110, 120);
    s.lightAt = {0.95, 0.04};
    s.lightColor = QColor(255, 160, 80);
    s.lake = false;
    s.hills = {QColor(150, 110, 130), QColor(150, 115, 145), QColor(50, 30, 40)};
    s.treeColor = QColor(30, 20, 30);
    return s;
}

Scene spring() {
    Scene s = blossoms();
    s.peak = true;
    s.peakColor = QColor(105, 115, 150);
    return s;
}

Scene summer() {
    Scene s = greenSummer();
    s.clouds = 5;
    s.lake = false;
    s.hills = {QColor(70, 130, 100), QColor(75, 135, 85), QColor(60, 150, 50)};
    s.trees = 18;
    s.treeColor = QColor(250, 200, 30); // a field of sunflowers
    return s;
}

Scene night() {
    Scene s = moonNight();
    s.lake = true;
    return s;
}

Scene fixedPicture() {
    Scene s = greenSummer();
    s.skyTop = QColor(55, 120, 200);
    s.skyHorizon = QColor(90, 130, 185);
    s.lightAt = {0.95, 0.04};
    s.clouds = 2;
    s.peak = true;
    s.peakColor = QColor(100, 115, 160);
    s.hills = {QColor(95, 130, 130), QColor(75, 130, 100), QColor(60, 120, 60)};
    s.treeKind = TreeKind::Conifer;
    s.treeColor = QColor(30, 90, 50);
    return s;
}

} // namespace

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
    if (slot <= core::MonthSlotCount)
        return QStringLiteral("month%1.jpg").arg(slot, 2, 10, QLatin1Char('0'));
    return others[slot - core::SpringSlot] + QStringLiteral(".jpg");
}

} // namespace demo
