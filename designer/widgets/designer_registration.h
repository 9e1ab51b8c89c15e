#pragma once

namespace core {
struct Veldor1;
}
namespace platform {
struct Services;
class WindowRegistry;
} // namespace platform
namespace views {
class Form2;
}

namespace designer {

// Makes the designer and its colour and size dialog known to the window registry.
void defineDesignerWindows(platform::WindowRegistry& windows, core::Veldor1& state,
                           platform::Services& services);

// The picture settings dialog's "作成" opens the designer, modeless.
void openDesignerFrom(views::Form2& dialog, platform::WindowRegistry& windows);

} // namespace designer
