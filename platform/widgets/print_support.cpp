/*
 * Loads the print module once, on first use, and keeps either its PrintSupport or a message for
 * the user saying why it could not be loaded.
 */
#include "platform/widgets/print_support.h"

#include "platform/core/program_module.h"

namespace platform {
namespace {

constexpr char ModuleFile[] = VELDOR_PRINT_MODULE;

PrintModule load() {
    const ProgramModule module = loadProgramModule(ModuleFile, PrintSupportEntry);
    if (!module.entry)
        return {nullptr, QStringLiteral("印刷に使う %1 を読み込めません（%2）。")
                             .arg(QLatin1String(ModuleFile), module.why)};
    using Entry = PrintSupport* (*)();
    // The entry point is called once and gives the module's PrintSupport.
    return {reinterpret_cast<Entry>(module.entry)(), {}};
}

} // namespace

const PrintModule& printModule() {
    // A function-local static is initialised on the first call only, so a failed load is kept and
    // never tried again.
    static const PrintModule module = load();
    return module;
}

} // namespace platform
