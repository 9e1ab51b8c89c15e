#pragma once

#include "core/veldor1.h"
#include "platform/clock.h"
#include "platform/printer.h"
#include "platform/random.h"
#include "platform/screen.h"
#include "platform/scripted_dialogs.h"
#include "platform/services.h"
#include "platform/window_registry.h"

#include "tests/support/current_dir.h"

#include <memory>

namespace testing {

// A fresh world for one window test: its own current directory, a clock standing at
// 11 December 2026 10:00, scripted dialogs and random numbers, a 1280 x 1024 screen and a
// printer that keeps its pages.
struct Harness {
    TemporaryCurrentDir current;
    platform::FixedClock clock{QDateTime(QDate(2026, 12, 11), QTime(10, 0))};
    platform::ScriptedDialogs dialogs;
    platform::ScriptedRandom random;
    platform::FakeScreen screen;
    platform::CapturingPrinter printer;
    platform::Services services{clock, dialogs, random, screen, printer};
    core::Veldor1 state;
    std::unique_ptr<platform::WindowRegistry> windows =
        std::make_unique<platform::WindowRegistry>();

    ~Harness() { windows.reset(); }
    QString path(const QString& name) const { return current.filePath(name); }
};

} // namespace testing
