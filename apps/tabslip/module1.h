#pragma once

#include "apps/tabslip/run_mode.h"

#include "memo/core/memo_list.h"

#include <QObject>
#include <QPoint>
#include <QString>

#include <functional>

namespace platform {
struct Services;
class WindowRegistry;
} // namespace platform

namespace tabslip {

// What the start routine asks of the world beyond the memo windows; tests hand in their own.
struct Surroundings {
    // Whether some top-level window carries exactly this title.
    std::function<bool(const QString& title)> windowExists;
    // Takes the single-instance lock; false when a copy started at the same moment holds it.
    std::function<bool()> takeInstanceLock;
    // Asks the event loop to end; the windows are gone by then.
    std::function<void()> endProgram;
};

// The memo program's module: its start routine, the memo window's mouse and key handling, and
// the endings.
class Module1 {
public:
    Module1(memo::MemoState& state, platform::Services& services, platform::WindowRegistry& windows,
            Surroundings surroundings);
    Module1(const Module1&) = delete;
    Module1& operator=(const Module1&) = delete;

    // The start routine. True when a window opened and the program runs on in its windows;
    // false when the program ended at once.
    bool Main(const QString& commandLine);

private:
    void defineWindows();
    bool runningCopyFound() const;
    void mouseMoved(QPoint twips);
    void windowUnloaded();
    void end();

    memo::MemoState& state_;
    platform::Services& services_;
    platform::WindowRegistry& windows_;
    Surroundings surroundings_;
    RunMode runMode_ = RunMode::NoSwitch;
    bool ended_ = false;
    // Receives the windows' signals; the registry may outlive the module.
    QObject context_;
};

} // namespace tabslip
