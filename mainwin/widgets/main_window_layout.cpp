/*
 * Creates every control of the main window and places it: the picture box, three frames with their
 * panels, two vertical scroll bars, the command buttons, the check boxes, the side grid and the
 * overlay grid laid over the same places. Positions and sizes are in twips and are turned into
 * pixels by placeWidget or the controls' own place and twips setters. Controls live in 1-based
 * arrays whose index is the number in their name, so SSCheck[4] is the box captioned "日記".
 * buildControls ends by building both grids, so the other code can rely on every array entry being
 * set.
 */
#include "mainwin/core/layout.h"
#include "mainwin/widgets/main_window.h"
#include "mainwin/widgets/text_color.h"

#include "platform/core/twips.h"
#include "platform/widgets/control_table.h"
#include "platform/widgets/fonts.h"
#include "platform/widgets/named.h"

namespace mainwin {

using namespace platform;

namespace {

// Takes the rectangle in twips, like every place call here, and gives the widget the matching
// pixel geometry.
void placeWidget(QWidget* w, int left, int top, int width, int height) {
    w->setGeometry(pixelRect(left, top, width, height));
}

// Overlay labels are built centred, see-through and hidden; setOverlayVisible shows them.
QLabel* overlayLabel(QWidget* parent, const QString& name, const QFont& font, VbColor fore) {
    auto* label = named(new QLabel(parent), name);
    label->setAlignment(Qt::AlignCenter);
    label->setFont(font);
    label->setAttribute(Qt::WA_TranslucentBackground);
    setTextColor(*label, fore);
    label->hide();
    return label;
}

} // namespace

void Form1::buildControls() {
    setObjectName(QStringLiteral("Form1"));
    setCaption(QStringLiteral("VELDOR Ver.3.6"));
    setFont(vbFont(faces::Mincho, 10.2));
    setBackColor(colors::Grey);
    setClientSizeTwips(layout::FormWidth, layout::FormHeight);
    // The main window sizes itself by the screen's size class and its picture.
    setScrollsWhenTooLarge(false);
    moveTwips(layout::FormLeft, layout::FormTop);

    Image1 = named(new ImageBox(this), QStringLiteral("Image1"));
    Image1->setGeometryTwips(
        {layout::ImageLeft, layout::ImageTop, layout::ImageWidth, layout::ImageHeight});

    auto frame = [this](const QString& name, int left, int top, int width, int height) {
        auto* f = named(new SSFrame(QString(), this), name);
        f->place(left, top, width, height);
        return f;
    };
    // Panels are placed inside the frame passed as their parent, so their coordinates are relative
    // to that frame and not to the window.
    auto panel = [](QWidget* parent, const QString& name, VbColor fore) {
        auto* p = named(new SSPanel(QString(), parent), name);
        p->setForeColor(fore);
        p->setBackColor(colors::Grey);
        return p;
    };
    // SSFrame1 holds the date panel, and a right-click inside it opens the holiday menu.
    SSFrame1 = frame(QStringLiteral("SSFrame1"), 240, 120, 2772, 612);
    SSPanel50 = panel(SSFrame1, QStringLiteral("SSPanel50"), colors::DarkGreen);
    SSPanel50->place(600, 240, 1932, 228);
    SSFrame2 = frame(QStringLiteral("SSFrame2"), 2280, 1080, 1092, 492);
    SSPanel51 = panel(SSFrame2, QStringLiteral("SSPanel51"), colors::Yellow);
    SSPanel51->place(120, 185, 852, 240);
    SSFrame3 = frame(QStringLiteral("SSFrame3"), 2280, 1680, 1092, 492);
    SSPanel52 = panel(SSFrame3, QStringLiteral("SSPanel52"), colors::Yellow);
    SSPanel52->place(120, 185, 852, 240);

    // Both bars start at the shared left edge BarLeft; dateBarsBoxClicked moves them to the right
    // edge and back.
    auto bar = [this](const QString& name, int top, int min, int max, int value) {
        auto* b = named(new QScrollBar(Qt::Vertical, this), name);
        placeWidget(b, layout::BarLeft, top, 252, 400);
        b->setRange(min, max);
        b->setSingleStep(1);
        b->setPageStep(1);
        b->setValue(value);
        // The bars step by their arrows only: no menu that jumps to either end.
        b->setContextMenuPolicy(Qt::PreventContextMenu);
        return b;
    };
    // VScroll1 runs from 100 to 9999 and starts at 100; VScroll2 runs from 0 to 13 and starts at
    // 1. A page step of 1 makes a click on the track move the bar as far as an arrow does.
    VScroll1 = bar(QStringLiteral("VScroll1"), 1200, 100, 9999, 100);
    VScroll2 = bar(QStringLiteral("VScroll2"), 1780, 0, 13, 1);

    // Only entries 1 to 6 are built, and index 0 is left unset.
    buildControlTable<platform::SSCommand>(
        this, {{&SSCommand[1], u"SSCommand1", u"設定", 2400, 2400, 600, 300},
               {&SSCommand[2], u"SSCommand2", u"終了", 2400, 2880, 600, 300},
               {&SSCommand[3], u"SSCommand3", u"印刷", 3120, 2400, 600, 300},
               {&SSCommand[4], u"SSCommand4", u"", 3120, 2880, 600, 300},
               {&SSCommand[5], u"SSCommand5", u"ミニ", 3240, 240, 504, 264},
               {&SSCommand[6], u"SSCommand6", u"年間", 3240, 600, 504, 264}});
    // SSCommand4 has no caption and starts hidden; hideBoxClicked shows it again only while "閲覧"
    // is checked.
    SSCommand[4]->hide();

    constexpr int w = layout::CheckWidth;
    constexpr int h = layout::CheckHeight;
    // The boxes are listed in screen order rather than by number. SSCheck14 "年月日" sits at the top
    // right and is wider than the rest, and the overlay layout moves it to the window's right
    // edge.
    buildControlTable<platform::SSCheck>(
        this, {{&SSCheck[3], u"SSCheck3", u"停止", 240, 3360, w, h},
               {&SSCheck[5], u"SSCheck5", u"前面", 960, 3360, w, h},
               {&SSCheck[1], u"SSCheck1", u"表示", 1680, 3360, w, h},
               {&SSCheck[9], u"SSCheck9", u"比率", 3120, 3360, w, h},
               {&SSCheck[4], u"SSCheck4", u"日記", 240, 3720, w, h},
               {&SSCheck[6], u"SSCheck6", u"予定", 960, 3720, w, h},
               {&SSCheck[2], u"SSCheck2", u"ｻｲｽﾞ", 1680, 3720, w, h},
               {&SSCheck[10], u"SSCheck10", u"ﾏｽｸ", 3120, 3720, w, h},
               {&SSCheck[7], u"SSCheck7", u"最大", 2400, 3360, w, h},
               {&SSCheck[8], u"SSCheck8", u"メモ", 2400, 3720, w, h},
               {&SSCheck[11], u"SSCheck11", u"月間", 240, 3000, w, h},
               {&SSCheck[12], u"SSCheck12", u"隠蔽", 960, 3000, w, h},
               {&SSCheck[13], u"SSCheck13", u"閲覧", 1680, 3000, w, h},
               {&SSCheck[14], u"SSCheck14", u"年月日", 6000, 0, 860, h}});

    buildSideGrid();
    buildOverlayGrid();
}

void Form1::buildSideGrid() {
    // The seven header panels are named SSPanel43 to SSPanel49 and stored at WeekdayPanel[1..7].
    // The first column is red, the seventh blue and the rest black.
    for (int i = 1; i <= 7; ++i) {
        auto* p = named(new SSPanel(QString::fromUtf16(core::WeekdayCaptions[i - 1]), this),
                        QStringLiteral("SSPanel%1").arg(42 + i));
        p->place(layout::ColumnLefts[i - 1], layout::HeaderTop, layout::CellSize, layout::CellSize);
        p->setBackColor(colors::Grey);
        p->setForeColor(i == 1 ? colors::Red : i == 7 ? colors::Blue : colors::Black);
        WeekdayPanel[i] = p;
    }
    // The 42 day cells, six rows of seven, are stored at SSPanel1[1..42] with empty captions;
    // PaintSideGrid fills them in.
    for (int cell = 1; cell <= 42; ++cell) {
        auto* p = named(new SSPanel(QString(), this), arrayName(QStringLiteral("SSPanel1"), cell));
        p->place(layout::cellLeft(cell), layout::cellTop(cell), layout::CellSize, layout::CellSize);
        p->setBackColor(colors::Grey);
        p->setForeColor(colors::Black);
        SSPanel1[cell] = p;
    }
}

void Form1::buildOverlayGrid() {
    // The overlay uses a bold font. Unlike the side grid, its seventh column is cyan and its other
    // text navy.
    const QFont cellFont = vbFont(faces::Mincho, 10.2, true);
    for (int cell = 1; cell <= 42; ++cell) {
        Label1[cell] =
            overlayLabel(this, arrayName(QStringLiteral("Label1"), cell), cellFont, colors::Navy);
        placeWidget(Label1[cell], layout::cellLeft(cell), layout::cellTop(cell), layout::CellSize,
                    layout::CellSize);
    }
    for (int i = 1; i <= 7; ++i) {
        const VbColor fore = i == 1 ? colors::Red : i == 7 ? colors::Cyan : colors::Navy;
        Label2[i] = overlayLabel(this, arrayName(QStringLiteral("Label2"), i), cellFont, fore);
        Label2[i]->setText(QString::fromUtf16(core::WeekdayCaptions[i - 1]));
        placeWidget(Label2[i], layout::ColumnLefts[i - 1], layout::HeaderTop, layout::CellSize,
                    layout::CellSize);
    }
    // Label3 holds the overlay's year and month title, which setOverlayTitle writes.
    Label3 = overlayLabel(this, QStringLiteral("Label3"), vbFont(faces::Mincho, 10.8, true, true),
                          colors::Yellow);
    placeWidget(Label3, layout::TitleLeft, layout::TitleTop, layout::TitleWidth,
                layout::TitleHeight);
}

} // namespace mainwin
