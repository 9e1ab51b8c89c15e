#pragma once

#include <chrono>
#include <functional>
#include <future>
#include <optional>

namespace platform {

// Asks the print system whether the machine has a printer, at once.
bool printSystemHasPrinter();

// Whether the machine has a printer. Asking the print system loads its plugin and talks to
// the print server, which costs more than printing a page into a PDF; the question is asked
// on a worker thread when a window that prints opens, so that a click finds the answer ready.
class PrinterPresence {
public:
    using Question = std::function<bool()>;
    // `ask` puts the question; tests answer it in place of the print system.
    explicit PrinterPresence(Question ask = printSystemHasPrinter) : ask_(std::move(ask)) {}
    PrinterPresence(const PrinterPresence&) = delete;
    PrinterPresence& operator=(const PrinterPresence&) = delete;
    ~PrinterPresence();

    // Asks again in the background, unless a question is under way.
    void lookAgain();
    // The latest answer, waiting for a question under way. An answer older than a few seconds
    // is asked again first, so that a printer added meanwhile is found.
    bool hasPrinter();

private:
    using Clock = std::chrono::steady_clock;
    Question ask_;
    std::future<bool> asking_;
    std::optional<bool> answer_;
    Clock::time_point askedAt_;
};

} // namespace platform
