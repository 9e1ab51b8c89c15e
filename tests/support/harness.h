#pragma once

#include "core/veldor1.h"
#include "platform/widgets/window_registry.h"

#include "tests/support/current_dir.h"
#include "tests/support/fake_services.h"

#include <memory>

namespace testing {

// A fresh world for one window test: the fake services, its own current directory, the
// program state and the window registry.
struct Harness : FakeServices {
    TemporaryCurrentDir current;
    core::Veldor1 state;
    std::unique_ptr<platform::WindowRegistry> windows =
        std::make_unique<platform::WindowRegistry>();

    ~Harness() { windows.reset(); }
    QString path(const QString& name) const { return current.filePath(name); }
};

} // namespace testing
