#pragma once

#include "platform/core/file_writer.h"

#include <QDate>
#include <QString>
#include <QStringList>

#include <array>

namespace memo {
struct MemoList;
}

namespace demo {

// The folder of the demo pictures inside the demo folder.
inline const QString DemoPictureFolder = QStringLiteral("pictures");

// Makes in the current directory whatever the demo still lacks: the 21 slot pictures under
// pictures/, VELDOR.DEF showing the monthly pictures with the diary boxes on, a few diary
// entries of today's month, DAYCAL.DEF of the demo pictures and TABSLIP.DEF with three
// memos. What is already there stays, so changes made while trying the program survive the
// next start. Stops at the first file it cannot write and says which.
platform::WriteResult makeDemoFolder(const QDate& today);

// Draws into `folder`, made if missing, the pictures of slots 1..21 that are not there yet, and
// appends their full paths to `paths` in slot order.
platform::WriteResult drawDemoPictures(const QString& folder, QStringList& paths);

// The texts of the demo diary for the month of `today`, by day (1..31).
std::array<QString, 33> demoDiary(const QDate& today);

// Three memos, the first one important and due a few days after `today`.
memo::MemoList demoMemos(const QDate& today);

} // namespace demo
