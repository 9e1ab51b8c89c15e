#pragma once

#include "core/page_style.h"
#include "designer/core/page_settings.h"
#include "platform/widgets/controls.h"
#include "platform/widgets/form.h"

#include <array>

namespace core {
struct Veldor1;
}
namespace platform {
class WindowRegistry;
}

namespace designer {

// Form9: the designer's colour and size dialog.
// The colour and size dialog "色とサイズの設定" of the calendar designer: five colour options
// that hold their colour as their caption's colour, two options that choose the fonts of the
// year and the month, and "中止", which applies all to the designer's page and closes.
class Form9 : public platform::Form {
    Q_OBJECT
public:
    Form9(core::Veldor1& state, platform::WindowRegistry& windows);

    platform::SSFrame* SSFrame1;
    platform::SSFrame* SSFrame2;
    platform::SSOption* SSOption1; // year colour
    platform::SSOption* SSOption2; // month colour
    platform::SSOption* SSOption3; // Sunday and holiday colour
    platform::SSOption* SSOption4; // Saturday colour
    platform::SSOption* SSOption5; // weekday colour
    platform::SSOption* SSOption6; // year font
    platform::SSOption* SSOption7; // month font
    platform::SSCommand* SSCommand1;

    // The colours the five options hold.
    void setColours(const PageColours& colours);
    PageColours colours() const;

private:
    void buildOptions();
    void chooseColour(platform::SSOption* option);
    void chooseFont(platform::SSOption* option, core::FontElement element);
    void closeClicked();

    core::Veldor1& state_;
    platform::WindowRegistry& windows_;
};

} // namespace designer
