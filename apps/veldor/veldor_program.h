#pragma once

#include "core/veldor1.h"
#include "memo/core/memo_list.h"
#include "platform/core/drives.h"
#include "platform/session/folder_instance.h"
#include "platform/widgets/system_services.h"
#include "platform/widgets/window_registry.h"

#include <optional>

namespace mainwin {
class Form1;
}

// The calendar program: its real services, its state and its windows.
class VeldorProgram {
public:
    VeldorProgram();
    // Shows the main window, which runs the whole start-up. Null when this copy ends: a copy
    // already running in the current folder was asked to come forward, or the user was told
    // why it cannot start.
    mainwin::Form1* start();

private:
    // "終了" of the main window or the mini calendar: every window goes, nothing is saved.
    void endProgram();

    platform::SystemServices system_;
    platform::Services& services_ = system_.services();
    core::Veldor1 state_;
    memo::MemoState memos_;
    platform::DriveTable drives_;
    platform::WindowRegistry windows_;
    std::optional<platform::FolderInstance> instance_; // held until the process ends
};
