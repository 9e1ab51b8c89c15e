/*
 * Registers factories for the designer, its colour and size dialog and the canvas window, and
 * links the settings dialog's request to the designer.
 */
#include "designer/widgets/designer_registration.h"

#include "designer/widgets/colour_size_dialog.h"
#include "designer/widgets/designer_window.h"
#include "designer/widgets/save_canvas_window.h"
#include "platform/widgets/window_registry.h"
#include "views/widgets/settings_dialog.h"

namespace designer {

void defineDesignerWindows(platform::WindowRegistry& windows, core::Veldor1& state,
                           platform::Services& services) {
    windows.define<Form8>([&] { return new Form8(state, services, windows); });
    windows.define<Form9>([&] { return new Form9(state, windows); });
    windows.define<Form10>([] { return new Form10(); });
}

void openDesignerFrom(views::Form2& dialog, platform::WindowRegistry& windows) {
    // The designer the registry shows is raised to the front each time the dialog asks for it.
    QObject::connect(&dialog, &views::Form2::OpenDesigner, &dialog,
                     [&windows] { platform::bringToFront(*windows.show<Form8>()); });
}

} // namespace designer
