#pragma once

#include "platform/widgets/services.h"
#include "tests/support/capturing_printer.h"
#include "tests/support/fake_screen.h"
#include "tests/support/fixed_clock.h"
#include "tests/support/scripted_dialogs.h"
#include "tests/support/scripted_random.h"

namespace testing {

// Every service faked: a clock standing at 11 December 2026 10:00, scripted dialogs and random
// numbers, a 1280 x 1024 screen and a printer that keeps its pages.
struct FakeServices {
    FakeServices() = default;
    FakeServices(const FakeServices&) = delete;
    FakeServices& operator=(const FakeServices&) = delete;

    platform::FixedClock clock{QDateTime(QDate(2026, 12, 11), QTime(10, 0))};
    platform::ScriptedDialogs dialogs;
    platform::ScriptedRandom random;
    platform::FakeScreen screen;
    platform::CapturingPrinter printer;
    platform::Services services{clock, dialogs, random, screen, printer};
};

} // namespace testing
