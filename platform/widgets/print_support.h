#pragma once

#include "platform/widgets/printer_setup.h"

#include <QString>

#include <memory>

namespace platform {

// What needs Qt's print support, built as a module of its own (platform/printing) and loaded
// the first time something prints or asks for a printer: linked into the program, Qt's print
// support would be loaded by every start.
class PrintSupport {
public:
    virtual ~PrintSupport() = default;
    // Asks the print system, which may take a while.
    virtual bool hasPrinter() = 0;
    // The default printer, at the screen's resolution or, for a page composed at printer
    // resolution, at the printer's own.
    virtual std::unique_ptr<PrinterSetup> newPrinter(bool highResolution) = 0;
};

// The module's entry point, a function without arguments that gives its PrintSupport; the
// number changes with the interface above.
inline constexpr char PrintSupportEntry[] = "veldor_print_support_1";

// The module, loaded at first use from the program's library folder; null when it cannot be
// loaded, and `failure` says why, as a message for the user.
struct PrintModule {
    PrintSupport* support = nullptr;
    QString failure;
};
const PrintModule& printModule();

} // namespace platform
