/*
 * Shows the main window through the registry, unminimizes it, then raises and activates it.
 */
#include "apps/veldor/come_forward.h"

#include "mainwin/widgets/main_window.h"
#include "platform/widgets/window_registry.h"

void bringMainWindowForward(platform::WindowRegistry& windows) {
    mainwin::Form1* window = windows.show<mainwin::Form1>();
    // When the registry yields no window, there is nothing to bring forward.
    if (!window)
        return;
    if (window->isMinimized())
        window->showNormal();
    window->raise();
    window->activateWindow();
}
