#pragma once

#include "apps/tabslip/module1.h"

#include "memo/memo_list.h"

#include "platform/clock.h"
#include "platform/dialogs.h"
#include "platform/printer.h"
#include "platform/random.h"
#include "platform/screen.h"
#include "platform/services.h"
#include "platform/window_lookup.h"
#include "platform/window_registry.h"

#include <optional>

// The memo program: its real services, its memo state, its windows and its module.
class TabslipProgram {
public:
    TabslipProgram();
    // Runs the start routine; false when the program ended at once.
    bool start(const QString& commandLine) { return module_.Main(commandLine); }

private:
    platform::SystemClock clock_;
    platform::QtDialogs dialogs_;
    platform::StdRandom random_; // never seeded: the memo program's wandering repeats
    platform::QtScreen screen_;
    platform::QtPrinter printer_{dialogs_};
    platform::Services services_{clock_, dialogs_, random_, screen_, printer_};
    memo::MemoState state_;
    std::optional<platform::InstanceLock> lock_; // held until the process ends
    platform::WindowRegistry windows_;
    tabslip::Module1 module_;
};
