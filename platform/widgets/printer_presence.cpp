#include "platform/widgets/printer_presence.h"

#include <QPrinterInfo>

namespace platform {

namespace {

constexpr std::chrono::seconds FreshFor(10);

bool askPrintSystem() {
    return !QPrinterInfo::availablePrinterNames().isEmpty();
}

} // namespace

PrinterPresence::~PrinterPresence() {
    if (asking_.valid())
        asking_.wait();
}

void PrinterPresence::lookAgain() {
    if (asking_.valid())
        return;
    askedAt_ = Clock::now();
    asking_ = std::async(std::launch::async, askPrintSystem);
}

bool PrinterPresence::hasPrinter() {
    if (asking_.valid())
        answer_ = asking_.get();
    if (!answer_ || Clock::now() - askedAt_ > FreshFor) {
        askedAt_ = Clock::now();
        answer_ = askPrintSystem();
    }
    return *answer_;
}

} // namespace platform
