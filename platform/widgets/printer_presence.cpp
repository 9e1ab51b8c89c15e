/*
 * Caches whether the print system reports a printer: lookAgain asks on a worker thread, and
 * hasPrinter takes that reply or asks again in place.
 */
#include "platform/widgets/printer_presence.h"

#include "platform/widgets/print_support.h"

namespace platform {

namespace {

constexpr std::chrono::seconds FreshFor(10);

} // namespace

bool printSystemHasPrinter() {
    PrintSupport* support = printModule().support;
    return support && support->hasPrinter();
}

PrinterPresence::~PrinterPresence() {
    if (asking_.valid())
        asking_.wait();
}

void PrinterPresence::lookAgain() {
    if (asking_.valid())
        return;
    askedAt_ = Clock::now();
    asking_ = std::async(std::launch::async, ask_);
}

bool PrinterPresence::hasPrinter() {
    if (asking_.valid())
        answer_ = asking_.get();
    // With no answer yet, or one more than ten seconds old, the question is asked again
    // synchronously on the caller's thread.
    if (!answer_ || Clock::now() - askedAt_ > FreshFor) {
        askedAt_ = Clock::now();
        answer_ = ask_();
    }
    return *answer_;
}

} // namespace platform
