#pragma once

#include "core/picture_slots.h"
#include "platform/core/file_writer.h"

#include <QStringList>

#include <array>
#include <optional>

namespace core {

// The check boxes of the main window kept in VELDOR.DEF, by their number (SSCheck<n>), in
// the order of lines 23..35.
inline constexpr std::array<int, 13> SettingsCheckOrder = {1, 2, 3,  5, 9,  10, 12,
                                                           8, 4, 11, 6, 13, 7};
inline const QString SettingsFileName = QStringLiteral("VELDOR.DEF");

// What a read of VELDOR.DEF found, in the order it is to be applied: the paths that were
// read (slot 1 first; fewer than 21 when the file ends early), the boxes to check in file
// order, and the mode, present only when the file held all 36 lines.
struct SettingsRead {
    QStringList paths;
    QList<int> checkedBoxes; // SSCheck numbers, in file order
    std::optional<qint16> imageMode;
};

SettingsRead parseSettings(const QStringList& lines);
// A missing or unreadable file reads as empty.
SettingsRead readSettingsFile(const QString& path);

// The 36 lines: mode, 21 paths, 13 flags in SettingsCheckOrder ("Y"/"N"), closing "N".
QStringList settingsLines(qint16 imageMode, const QStringList& paths,
                          const std::array<bool, 13>& checked);
platform::WriteResult writeSettingsFile(const QString& path, qint16 imageMode,
                                        const QStringList& paths,
                                        const std::array<bool, 13>& checked);

} // namespace core
