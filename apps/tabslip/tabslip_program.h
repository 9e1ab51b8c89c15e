#pragma once

#include "apps/tabslip/module1.h"

#include "memo/core/memo_list.h"

#include "platform/core/instance_lock.h"
#include "platform/widgets/system_services.h"
#include "platform/widgets/window_registry.h"

#include <memory>

// The memo program: its real services, its memo state, its windows and its module.
class TabslipProgram {
public:
    TabslipProgram();
    // Runs the start routine; false when the program ended at once.
    bool start(const QString& commandLine) { return module_.Main(commandLine); }

private:
    platform::SystemServices system_;
    platform::Services& services_ = system_.services();
    memo::MemoState state_;
    std::unique_ptr<platform::InstanceLock> lock_; // held until the process ends
    platform::WindowRegistry windows_;
    tabslip::Module1 module_;
};
