// VELDOR.DEF: the mode, the 21 slot paths and the 13 check-box flags must survive a save.
#include "fuzz/round_trip.h"

#include "core/settings_file.h"

#include <algorithm>

namespace {

// What the program holds after reading the file at start-up.
struct Settings {
    // Mode 1 is what settingsOf stores when the file gives no mode.
    qint16 mode = 1;
    QStringList paths;
    std::array<bool, 13> checked{};
    friend bool operator==(const Settings&, const Settings&) = default;
};

std::optional<Settings> settingsOf(const QByteArray& bytes) {
    const QStringList lines = fuzz::linesOf(bytes);
    const core::SettingsRead read = core::parseSettings(lines);
    Settings settings;
    settings.mode = read.imageMode.value_or(qint16(1));
    settings.paths = read.paths;
    // Pads with empty paths or cuts to PictureSlotCount, so a file with fewer or more path lines
    // still gives a model of the fixed length.
    settings.paths.resize(core::PictureSlotCount);
    // Each checked box number becomes its position in SettingsCheckOrder, the index settingsLines
    // receives. A box number absent from that order stops the run as a finding.
    for (int box : read.checkedBoxes) {
        const auto* at =
            std::find(core::SettingsCheckOrder.begin(), core::SettingsCheckOrder.end(), box);
        fuzz::require(at != core::SettingsCheckOrder.end(), "a box that the file does not keep");
        settings.checked[size_t(at - core::SettingsCheckOrder.begin())] = true;
    }
    return settings;
}

QStringList writtenLines(const Settings& settings) {
    return core::settingsLines(settings.mode, settings.paths, settings.checked);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    fuzz::requireRoundTrip(fuzz::bytesOf(data, size), settingsOf, writtenLines);
    return 0;
}
