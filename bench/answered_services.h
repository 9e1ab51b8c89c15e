#pragma once

#include "platform/clock.h"
#include "platform/printer.h"
#include "platform/random.h"
#include "platform/screen.h"
#include "platform/scripted_dialogs.h"
#include "platform/services.h"

// The program's own clock, screen and printer, with every question answered OK, so that a
// benchmark can click through a window's command as a user would without anyone at the screen.
struct AnsweredServices {
    platform::SystemClock clock;
    platform::ScriptedDialogs dialogs;
    platform::StdRandom random;
    platform::QtScreen screen;
    platform::QtPrinter printer{dialogs};
    platform::Services services{clock, dialogs, random, screen, printer};
};
