#pragma once

namespace platform {
class WindowRegistry;
}

// A later copy started in the folder asked for this one: the main window comes to the front,
// loaded again with its whole start-up when it was closed (the mini calendar or the schedule
// list may be all that is left).
void bringMainWindowForward(platform::WindowRegistry& windows);
