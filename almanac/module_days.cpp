/*
 * Loads the almanac engine's module once, on the first call to either function, and keeps its
 * dayOf or the reason it failed for the rest of the process.
 */
#include "almanac/module_days.h"

#include "almanac/module/almanac_module.h"
#include "platform/core/program_module.h"

namespace almanac {
namespace {

constexpr char ModuleFile[] = VELDOR_ALMANAC_MODULE;

struct Engine {
    DayOfFunction dayOf = nullptr;
    QString failure;
};

Engine load() {
    const platform::ProgramModule module = platform::loadProgramModule(ModuleFile, DayOfEntry);
    if (!module.entry)
        return {nullptr, QStringLiteral("暦注に使う %1 を読み込めません（%2）。")
                             .arg(QLatin1String(ModuleFile), module.why)};
    using Entry = DayOfFunction (*)();
    // The entry point takes no arguments and returns the engine's dayOf, which is then used for
    // every day asked for.
    return {reinterpret_cast<Entry>(module.entry)(), {}};
}

const Engine& engine() {
    static const Engine loaded = load();
    return loaded;
}

} // namespace

std::optional<Day> moduleDayOf(std::chrono::year_month_day date) {
    if (!engine().dayOf)
        return std::nullopt;
    return engine().dayOf(date);
}

QString moduleFailure() {
    return engine().failure;
}

} // namespace almanac
