#pragma once

#include "platform/widgets/system_services.h"
#include "tests/support/scripted_dialogs.h"

// The program's own clock, screen and printer, with every question answered OK, so that a
// benchmark can click through a window's command as a user would without anyone at the screen.
inline platform::SystemServices answeredServices() {
    return platform::SystemServices(std::make_unique<platform::ScriptedDialogs>());
}
