#include "core/calendar.h"
#include "core/picture_slots.h"
#include "demo/demo_folder.h"
#include "demo/demo_scenes.h"
#include "mainwin/core/layout.h"
#include "platform/core/twips.h"
#include "platform/widgets/fonts.h"
#include "platform/widgets/vbcolor_qt.h"
#include "tests/support/suites.h"
#include "views/core/mini_month.h"

#include <QFontMetricsF>
#include <QImage>
#include <QTemporaryDir>
#include <QTest>

#include <cmath>
#include <vector>

// The month is written straight onto the demo pictures in two views: the overlay of the main
// window's "最大" layout and the mini calendar. Every text colour must stand out from the part
// of each picture it is written on, whichever month is shown.

namespace {

using platform::VbColor;
namespace colors = platform::colors;

// A text written over the picture: its colour and the box its letters fill, in fractions of
// the picture's width and height.
struct TextArea {
    VbColor colour;
    QRectF box;
    const char* view;
};

double linear(double channel) {
    return channel <= 0.04045 ? channel / 12.92 : std::pow((channel + 0.055) / 1.055, 2.4);
}

struct LinearRgb {
    double r = 0, g = 0, b = 0;
    double luminance() const { return 0.2126 * r + 0.7152 * g + 0.0722 * b; }
};

LinearRgb linearOf(const QColor& c) {
    return {linear(c.redF()), linear(c.greenF()), linear(c.blueF())};
}

// The contrast ratio of two relative luminances, 1 (none) to 21 (black on white).
double contrast(double a, double b) {
    return (std::max(a, b) + 0.05) / (std::min(a, b) + 0.05);
}

// CIE L*a*b* of a linear colour under daylight (D65).
std::array<double, 3> lab(const LinearRgb& c) {
    const auto f = [](double t) {
        return t > 216.0 / 24389 ? std::cbrt(t) : (24389.0 / 27 * t + 16) / 116;
    };
    const double x = f((0.4124 * c.r + 0.3576 * c.g + 0.1805 * c.b) / 0.95047);
    const double y = f(0.2126 * c.r + 0.7152 * c.g + 0.0722 * c.b);
    const double z = f((0.0193 * c.r + 0.1192 * c.g + 0.9505 * c.b) / 1.08883);
    return {116 * y - 16, 500 * (x - y), 200 * (y - z)};
}

double colourDifference(const LinearRgb& a, const LinearRgb& b) {
    const auto p = lab(a);
    const auto q = lab(b);
    return std::hypot(p[0] - q[0], p[1] - q[1], p[2] - q[2]);
}

// Each 8-bit channel value in linear light, converted once rather than for every pixel.
const std::array<double, 256>& linearOfByte() {
    static const std::array<double, 256> table = [] {
        std::array<double, 256> values{};
        for (size_t value = 0; value < values.size(); ++value)
            values[value] = linear(double(value) / 255);
        return values;
    }();
    return table;
}

// The mean colour, in linear light, of the pixels of a picture in Format_RGB32 under a box.
LinearRgb meanUnder(const QImage& picture, const QRectF& box) {
    const QRect pixels = QRectF(box.left() * picture.width(), box.top() * picture.height(),
                                box.width() * picture.width(), box.height() * picture.height())
                             .toAlignedRect()
                             .intersected(picture.rect());
    const std::array<double, 256>& linearOf = linearOfByte();
    LinearRgb sum;
    for (int y = pixels.top(); y <= pixels.bottom(); ++y) {
        const auto* line = reinterpret_cast<const QRgb*>(picture.constScanLine(y));
        for (int x = pixels.left(); x <= pixels.right(); ++x) {
            sum.r += linearOf[size_t(qRed(line[x]))];
            sum.g += linearOf[size_t(qGreen(line[x]))];
            sum.b += linearOf[size_t(qBlue(line[x]))];
        }
    }
    const double n = std::max<qsizetype>(1, qsizetype(pixels.width()) * pixels.height());
    return {sum.r / n, sum.g / n, sum.b / n};
}

// The colours a grid cell of weekday column 1..7 can take: Sundays red; Saturdays cyan, or red
// on a holiday; other days navy, or red on a holiday.
std::vector<VbColor> cellColours(int column) {
    if (column == 1)
        return {colors::Red};
    return {column == 7 ? colors::Cyan : colors::Navy, colors::Red};
}

VbColor weekdayColour(int column) {
    return column == 1 ? colors::Red : column == 7 ? colors::Cyan : colors::Navy;
}

const QString WidestDay = QStringLiteral("28");

QString weekdayName(int column) {
    return QString::fromUtf16(core::WeekdayCaptions[size_t(column - 1)]);
}

// The "最大" layout: the picture stretched over the design box at the window's corner, the
// labels' texts centred in them.
std::vector<TextArea> overlayAreas() {
    using namespace mainwin::layout;
    const QRectF picture =
        platform::pixelRect(OverlayImageCorner, OverlayImageCorner, ImageWidth, ImageHeight);
    const auto fraction = [&](const QRectF& r) {
        return QRectF((r.left() - picture.left()) / picture.width(),
                      (r.top() - picture.top()) / picture.height(), r.width() / picture.width(),
                      r.height() / picture.height());
    };
    const auto textIn = [&](const QFont& font, int left, int top, int width, int height,
                            const QString& text) {
        return fraction(QFontMetricsF(font).boundingRect(
            QRectF(platform::pixelRect(left, top, width, height)), Qt::AlignCenter, text));
    };
    const QFont cellFont = platform::vbFont(platform::faces::Mincho, 10.2, true);
    std::vector<TextArea> areas;
    areas.push_back({colors::Yellow,
                     textIn(platform::vbFont(platform::faces::Mincho, 10.8, true, true), TitleLeft,
                            TitleTop, TitleWidth, TitleHeight, QStringLiteral("2026年12月")),
                     "最大"});
    for (int column = 1; column <= 7; ++column) {
        const int left = ColumnLefts[size_t(column - 1)];
        areas.push_back({weekdayColour(column),
                         textIn(cellFont, left, HeaderTop, CellSize, CellSize, weekdayName(column)),
                         "最大"});
        for (int top : RowTops)
            for (VbColor colour : cellColours(column))
                areas.push_back(
                    {colour, textIn(cellFont, left, top, CellSize, CellSize, WidestDay), "最大"});
    }
    return areas;
}

// The mini calendar at the window width of each screen class, with the origin of its own
// month and of the main window's: the picture fills the window's width, texts hang from their
// top-left corners.
std::vector<TextArea> miniAreas(double pictureAspect) {
    const QFontMetricsF metrics(platform::vbFont(platform::faces::Gothic, 7.8, true));
    std::vector<TextArea> areas;
    for (qint16 screenClass = 1; screenClass <= 4; ++screenClass) {
        const double width = platform::toPixels(qRound(views::miniSizes(screenClass).width));
        const double height = width * pictureAspect;
        const auto textAt = [&](QPointF topLeft, const QString& text) {
            return QRectF(topLeft.x() / width, topLeft.y() / height,
                          metrics.horizontalAdvance(text) / width, metrics.height() / height);
        };
        for (int divisor : {7, 8}) {
            const views::MiniGeometry at = views::miniGeometry(width, divisor);
            areas.push_back(
                {colors::Yellow, textAt(at.header(), QStringLiteral("2026  12")), "ミニ"});
            for (int column = 1; column <= 7; ++column)
                areas.push_back({weekdayColour(column),
                                 textAt(at.weekday(column), weekdayName(column)), "ミニ"});
            for (int cell = 1; cell <= 42; ++cell)
                for (VbColor colour : cellColours((cell - 1) % 7 + 1))
                    areas.push_back({colour, textAt(at.cell(cell), WidestDay), "ミニ"});
        }
    }
    return areas;
}

// Navy, yellow and cyan need a luminance contrast of 3 (large text). Red cannot have it
// where navy has it too (a holiday takes a plain day's place), so red must differ in colour.
constexpr double LeastContrast = 3.0;
constexpr double LeastRedDifference = 50.0;

// A text over a picture, with the mean colour of the part of the picture under it.
struct TextOnPicture {
    TextArea area;
    LinearRgb under;
};

// Every text of both views over one picture, measured once for all colours.
std::vector<TextOnPicture> textsOn(const QImage& picture) {
    std::vector<TextArea> areas = overlayAreas();
    std::ranges::copy(miniAreas(double(picture.height()) / picture.width()),
                      std::back_inserter(areas));
    std::vector<TextOnPicture> texts;
    for (const TextArea& area : areas)
        texts.push_back({area, meanUnder(picture, area.box)});
    return texts;
}

struct Worst {
    double value = 1e9;
    QString where;
};

} // namespace

class TestDemoLegibility : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void everyColourStandsOutWhereItIsWritten_data();
    void everyColourStandsOutWhereItIsWritten();

private:
    std::array<std::vector<TextOnPicture>, core::PictureSlotCount + 1> textsOfSlot_;
};

void TestDemoLegibility::initTestCase() {
    platform::installFontSubstitutions();
    QTemporaryDir pictures;
    QStringList paths;
    QVERIFY(demo::drawDemoPictures(pictures.path(), paths).ok);
    for (int slot = 1; slot <= core::PictureSlotCount; ++slot) {
        const QString name = demo::pictureNameOfSlot(slot);
        const QImage picture =
            QImage(pictures.filePath(name)).convertToFormat(QImage::Format_RGB32);
        QVERIFY2(!picture.isNull(), qPrintable(name));
        textsOfSlot_[size_t(slot)] = textsOn(picture);
    }
}

void TestDemoLegibility::everyColourStandsOutWhereItIsWritten_data() {
    QTest::addColumn<int>("slot");
    QTest::addColumn<quint32>("colourValue");
    const std::pair<VbColor, const char*> inks[] = {{colors::Navy, "navy"},
                                                    {colors::Yellow, "yellow"},
                                                    {colors::Cyan, "cyan"},
                                                    {colors::Red, "red"}};
    for (int slot = 1; slot <= core::PictureSlotCount; ++slot)
        for (const auto& [colour, name] : inks)
            QTest::addRow("%s %s", qPrintable(demo::pictureNameOfSlot(slot)), name)
                << slot << colour.value();
}

void TestDemoLegibility::everyColourStandsOutWhereItIsWritten() {
    QFETCH(int, slot);
    QFETCH(quint32, colourValue);
    const VbColor colour(colourValue);
    const LinearRgb ink = linearOf(platform::toQColor(colour));
    Worst worst;
    for (const auto& [area, under] : textsOfSlot_[size_t(slot)]) {
        if (area.colour != colour)
            continue;
        const double value = colour == colors::Red ? colourDifference(ink, under)
                                                   : contrast(ink.luminance(), under.luminance());
        if (value < worst.value)
            worst = {value, QStringLiteral("%1 at (%2, %3)")
                                .arg(QString::fromUtf8(area.view))
                                .arg(area.box.left(), 0, 'f', 2)
                                .arg(area.box.top(), 0, 'f', 2)};
    }
    QVERIFY2(!worst.where.isEmpty(), "the colour is written nowhere");
    const double least = colour == colors::Red ? LeastRedDifference : LeastContrast;
    QVERIFY2(worst.value >= least,
             qPrintable(QStringLiteral("%1 in %2").arg(worst.value, 0, 'f', 2).arg(worst.where)));
}

REGISTER_SUITE(TestDemoLegibility);
#include "test_demo_legibility.moc"
