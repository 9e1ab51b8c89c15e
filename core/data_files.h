#pragma once

#include <QStringView>

namespace core {

// Whether a file of this name in the data folder is one the calendar program writes: its
// settings, daily list and the list's scratch file, memos, month diaries and saved pages.
bool isDataFileName(QStringView name);

} // namespace core
