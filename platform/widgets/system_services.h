#pragma once

#include "platform/core/clock.h"
#include "platform/core/random.h"
#include "platform/widgets/dialogs.h"
#include "platform/widgets/printer.h"
#include "platform/widgets/screen.h"
#include "platform/widgets/services.h"

#include <memory>

namespace platform {

// The program's own services: the system clock, random numbers, the screen, the default
// printer and the dialogs the user answers. A run without anyone at the screen, such as a
// benchmark, hands in dialogs that answer for themselves.
class SystemServices {
public:
    explicit SystemServices(std::unique_ptr<Dialogs> dialogs = std::make_unique<QtDialogs>())
        : dialogs_(std::move(dialogs)) {}
    SystemServices(const SystemServices&) = delete;
    SystemServices& operator=(const SystemServices&) = delete;

    Services& services() { return services_; }

private:
    std::unique_ptr<Dialogs> dialogs_;
    SystemClock clock_;
    StdRandom random_;
    QtScreen screen_;
    QtPrinter printer_{*dialogs_};
    Services services_{clock_, *dialogs_, random_, screen_, printer_};
};

} // namespace platform
