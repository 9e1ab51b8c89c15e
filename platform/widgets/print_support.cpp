#include "platform/widgets/print_support.h"

#include <QFile>

#include <algorithm>
#include <dlfcn.h>
#include <filesystem>
#include <vector>

namespace platform {
namespace {

constexpr char ModuleFile[] = VELDOR_PRINT_MODULE;

// Where the install puts the module relative to the program (bin/../lib/veldor), and, for a
// program in the build tree, which is built a folder deeper below the tree than bin is below
// the prefix, one folder further up. Never a path by name, which the library search would
// look for in other folders too.
std::vector<std::filesystem::path> modulePaths() {
    std::error_code error;
    const auto program = std::filesystem::read_symlink("/proc/self/exe", error);
    if (error)
        return {};
    const auto fromBin = std::filesystem::path(VELDOR_MODULE_DIR_FROM_BIN) / ModuleFile;
    const auto folder = program.parent_path();
    return {folder / fromBin, folder.parent_path() / fromBin};
}

QString failure(const QString& why) {
    return QStringLiteral("印刷に使う %1 を読み込めません（%2）。")
        .arg(QLatin1String(ModuleFile), why);
}

bool isThere(const std::filesystem::path& path) {
    std::error_code error;
    return std::filesystem::exists(path, error);
}

PrintModule load() {
    const std::vector<std::filesystem::path> paths = modulePaths();
    const auto found = std::find_if(paths.begin(), paths.end(), isThere);
    if (found == paths.end())
        return {nullptr, failure(paths.empty() ? QStringLiteral("プログラムの場所が分かりません")
                                               : QFile::decodeName(paths.front().c_str()) +
                                                     QStringLiteral(" がありません"))};
    void* module = ::dlopen(found->c_str(), RTLD_NOW | RTLD_LOCAL);
    if (!module)
        return {nullptr, failure(QString::fromLocal8Bit(::dlerror()))};
    using Entry = PrintSupport* (*)();
    const auto entry = reinterpret_cast<Entry>(::dlsym(module, PrintSupportEntry));
    if (!entry)
        return {nullptr, failure(QString::fromLocal8Bit(::dlerror()))};
    return {entry(), {}};
}

} // namespace

const PrintModule& printModule() {
    static const PrintModule module = load();
    return module;
}

} // namespace platform
