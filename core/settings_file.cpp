/*
 * Reads and writes VELDOR.DEF as 36 lines: the image mode, 21 picture paths, 13 Y/N flags in
 * SettingsCheckOrder, and a closing "N". The line constants derive from PictureSlotCount and
 * SettingsCheckOrder, so reading and writing share one layout.
 */
#include "core/settings_file.h"

#include "platform/core/numbers.h"
#include "platform/core/textfile.h"

namespace core {

namespace {

constexpr int ModeLine = 0;
constexpr int FirstPathLine = 1;
constexpr int FirstFlagLine = FirstPathLine + PictureSlotCount;
constexpr int ClosingLine = FirstFlagLine + int(SettingsCheckOrder.size());
// 1 + 21 + 13 + 1 = 36 lines.
constexpr int SettingsLineCount = ClosingLine + 1;

// Line 1 as the mode it names; anything outside 1..5 is the monthly mode.
qint16 modeFromLine(const QString& line) {
    const std::optional<double> number = platform::numberAtStart(line);
    if (!number)
        return 1;
    const double mode = platform::roundHalfEven(*number);
    // Rounding is half to even. For example, "2.5" gives 2, while "5.5" gives 6, which falls
    // outside the range and yields 1.
    return mode >= 1 && mode <= 5 ? qint16(mode) : qint16(1);
}

} // namespace

SettingsRead parseSettings(const QStringList& lines) {
    SettingsRead read;
    const int count = int(lines.size());
    for (int i = FirstPathLine; i < FirstFlagLine && i < count; ++i)
        read.paths.append(lines[i]);
    for (int i = FirstFlagLine; i < ClosingLine && i < count; ++i) {
        // Only an exact "Y" checks a box; "y" or "Y " leaves it unchecked. The first flag line
        // maps to SettingsCheckOrder[0], which is SSCheck1.
        if (lines[i] == QStringLiteral("Y"))
            read.checkedBoxes.append(SettingsCheckOrder[size_t(i - FirstFlagLine)]);
    }
    // The mode counts only from a complete file, as it is taken after the last line.
    if (count >= SettingsLineCount)
        read.imageMode = modeFromLine(lines[ModeLine]);
    return read;
}

SettingsRead readSettingsFile(const QString& path) {
    return parseSettings(platform::readLines(path).value_or(QStringList{}));
}

QStringList settingsLines(qint16 imageMode, const QStringList& paths,
                          const std::array<bool, 13>& checked) {
    QStringList lines;
    lines.reserve(SettingsLineCount);
    lines.append(platform::decimalText(imageMode));
    for (int slot = 0; slot < PictureSlotCount; ++slot)
        lines.append(slot < paths.size() ? paths[slot] : QString());
    for (bool box : checked)
        lines.append(box ? QStringLiteral("Y") : QStringLiteral("N"));
    lines.append(QStringLiteral("N"));
    return lines;
}

platform::WriteResult writeSettingsFile(const QString& path, qint16 imageMode,
                                        const QStringList& paths,
                                        const std::array<bool, 13>& checked) {
    return platform::writeLines(path, settingsLines(imageMode, paths, checked));
}

} // namespace core
