/*
 * Wraps the platform dialogs so that the last confirmed colour and font start the next call, while
 * a cancel keeps the previous value.
 */
#include "designer/widgets/common_dialog.h"

namespace designer {

bool CommonDialog::ShowColor() {
    const auto chosen = dialogs_.chooseColor(Color);
    if (chosen)
        Color = *chosen;
    return chosen.has_value();
}

bool CommonDialog::ShowFont() {
    const auto chosen = dialogs_.chooseFont(Font);
    if (chosen)
        Font = *chosen;
    return chosen.has_value();
}

platform::PrinterChoice CommonDialog::ShowPrinter(platform::PrinterSetup& printer) {
    return dialogs_.choosePrinter(printer);
}

} // namespace designer
