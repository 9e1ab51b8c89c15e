#pragma once

namespace platform {

class Clock;
class Dialogs;
class Printer;
class Random;
class Screen;

// The outside world a window talks to; the program hands in the real ones, tests fakes.
struct Services {
    Clock& clock;
    Dialogs& dialogs;
    Random& random;
    Screen& screen;
    Printer& printer;
};

} // namespace platform
