/*
 * Registers the designer's three windows and wires two outside events to the designer window. The
 * factories capture state, services and windows by reference, so each must outlive every window
 * the registry makes later.
 */
#include "designer/widgets/designer_windows.h"

#include "designer/widgets/form10.h"
#include "designer/widgets/form8.h"
#include "designer/widgets/form9.h"
#include "platform/widgets/window_registry.h"
#include "views/widgets/form2.h"

namespace designer {

void defineDesignerWindows(platform::WindowRegistry& windows, core::Veldor1& state,
                           platform::Services& services) {
    windows.define<Form8>([&] { return new Form8(state, services, windows); });
    windows.define<Form9>([&] { return new Form9(state, windows); });
    windows.define<Form10>([] { return new Form10(); });
}

void recolourHolidays(platform::WindowRegistry& windows) {
    // Uses find, so a recolour reaches the designer only when its window is already there.
    if (Form8* designer = windows.find<Form8>())
        designer->RecolourHolidays();
}

void openDesignerFrom(views::Form2& dialog, platform::WindowRegistry& windows) {
    QObject::connect(&dialog, &views::Form2::OpenDesigner, &dialog,
                     [&windows] { platform::bringToFront(*windows.show<Form8>()); });
}

} // namespace designer
