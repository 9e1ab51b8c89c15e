#pragma once

#include "platform/widgets/dialogs.h"

namespace designer {

// The designer's colour, font and printer dialogs. Each starts from the choice last made in
// it while the designer is loaded; a fresh one holds black and a font with no face at
// 8 points. The colour and size dialog uses them too.
class CommonDialog {
public:
    explicit CommonDialog(platform::Dialogs& dialogs) : dialogs_(dialogs) {}

    platform::VbColor Color = platform::colors::Black;
    platform::FontChoice Font;

    // True when the user chose; Color or Font then holds the choice.
    bool ShowColor();
    bool ShowFont();
    // The printer carries what the user chose; a cancel leaves it as it was.
    platform::PrinterChoice ShowPrinter(platform::PrinterSetup& printer);

private:
    platform::Dialogs& dialogs_;
};

} // namespace designer
