/*
 * Builds the colour and size dialog as a fixed window of options placed in twips, and routes their
 * clicks to the designer's common dialog. The five colour options keep their colour as the
 * caption's fore colour until "中止" hands it to the designer's applySettings. The two font options
 * write the chosen font into the shared style at once. Every choice needs the designer window to
 * be loaded, since its CommonDialog1 supplies the dialogs.
 */
#include "designer/widgets/colour_size_dialog.h"

#include "core/veldor1.h"
#include "designer/core/style_fonts.h"
#include "designer/widgets/designer_window.h"
#include "platform/widgets/control_table.h"
#include "platform/widgets/fonts.h"
#include "platform/widgets/named.h"
#include "platform/widgets/window_frame.h"
#include "platform/widgets/window_registry.h"

namespace designer {

using namespace platform;

Form9::Form9(core::Veldor1& state, WindowRegistry& windows) : state_(state), windows_(windows) {
    setObjectName(QStringLiteral("Form9"));
    setCaption(QStringLiteral("色とサイズの設定"));
    setWindowFrame(*this, Sizing::Fixed,
                   Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint |
                       Qt::WindowCloseButtonHint);
    setFont(vbFont(faces::PGothic, 9));
    setBackColor(colors::Grey);
    setClientSizeTwips(3528, 2796);
    moveTwips(720, 4188);
    SSFrame1 = named(new SSFrame(QStringLiteral("色"), this), QStringLiteral("SSFrame1"));
    SSFrame1->place(240, 240, 1452, 2292);
    SSFrame2 = named(new SSFrame(QStringLiteral("サイズ"), this), QStringLiteral("SSFrame2"));
    SSFrame2->place(2040, 240, 1212, 1332);
    buildOptions();
    SSCommand1 = named(new SSCommand(QStringLiteral("中止"), this), QStringLiteral("SSCommand1"));
    SSCommand1->place(2520, 2160, 612, 276);
    connect(SSCommand1, &SSCommand::Click, this, &Form9::closeClicked);
}

// The frames only draw: the seven options lie on the window itself, so they are one group.
void Form9::buildOptions() {
    buildControlTable<SSOption>(this, {{&SSOption1, u"SSOption1", u"　年", 600, 600, 732, 252},
                                       {&SSOption2, u"SSOption2", u"　月", 600, 960, 732, 252},
                                       {&SSOption3, u"SSOption3", u" 日曜", 600, 1320, 732, 252},
                                       {&SSOption4, u"SSOption4", u" 土曜", 600, 1680, 732, 252},
                                       {&SSOption5, u"SSOption5", u" 平日", 600, 2040, 732, 252},
                                       {&SSOption6, u"SSOption6", u"　年", 2280, 620, 732, 252},
                                       {&SSOption7, u"SSOption7", u"　月", 2280, 1000, 732, 252}});
    // The colour options share one handler, which is given the option so the chosen colour lands
    // on it.
    for (SSOption* option : {SSOption1, SSOption2, SSOption3, SSOption4, SSOption5}) {
        connect(option, &SSOption::Click, this, [this, option] { chooseColour(option); });
        connect(option, &SSOption::DblClick, this, [this, option] { chooseColour(option); });
    }
    // The font options each name their element, so the year and month fonts are set separately.
    connect(SSOption6, &SSOption::Click, this,
            [this] { chooseFont(SSOption6, core::FontElement::Year); });
    connect(SSOption6, &SSOption::DblClick, this,
            [this] { chooseFont(SSOption6, core::FontElement::Year); });
    connect(SSOption7, &SSOption::Click, this,
            [this] { chooseFont(SSOption7, core::FontElement::Month); });
    connect(SSOption7, &SSOption::DblClick, this,
            [this] { chooseFont(SSOption7, core::FontElement::Month); });
}

void Form9::setColours(const PageColours& colours) {
    // The caption's fore colour is the stored value; nothing else keeps these colours.
    SSOption1->setForeColor(colours.year);
    SSOption2->setForeColor(colours.month);
    SSOption3->setForeColor(colours.sunday);
    SSOption4->setForeColor(colours.saturday);
    SSOption5->setForeColor(colours.weekday);
}

PageColours Form9::colours() const {
    return {SSOption1->foreColor(), SSOption2->foreColor(), SSOption3->foreColor(),
            SSOption4->foreColor(), SSOption5->foreColor()};
}

// Only the selected option opens a dialog: a click that selects nothing new raises no Click,
// so a double click is the way back into the dialog for the same option.
void Form9::chooseColour(SSOption* option) {
    Form8* designer = windows_.find<Form8>();
    // Nothing happens unless the option is selected, the designer is loaded and the user confirms;
    // a cancel keeps the option's colour.
    if (!option->value() || !designer || !designer->CommonDialog1.ShowColor())
        return;
    // The colour dialog starts from the last colour chosen in the designer's dialog, not from this
    // option's own colour.
    option->setForeColor(designer->CommonDialog1.Color);
}

void Form9::chooseFont(SSOption* option, core::FontElement element) {
    Form8* designer = windows_.find<Form8>();
    if (!option->value() || !designer || !designer->CommonDialog1.ShowFont())
        return;
    // The font goes straight into the shared style, whether or not "中止" is pressed afterwards.
    setElementFont(state_.Style, element, designer->CommonDialog1.Font);
}

void Form9::closeClicked() {
    // The colours reach the designer only while it is loaded; the dialog unloads either way.
    if (Form8* designer = windows_.find<Form8>())
        designer->applySettings(colours());
    windows_.unload<Form9>();
}

} // namespace designer
