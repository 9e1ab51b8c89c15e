#pragma once

#include "core/calendar.h"
#include "core/veldor1.h"
#include "platform/cp932.h"
#include "tests/support/harness.h"

#include <QFile>
#include <QStringList>

namespace testing {

// The state as the main window leaves it when it shows a month.
inline void showMonth(core::Veldor1& state, int year, int month) {
    for (int i = 1; i <= 7; ++i)
        state.WeekdayNames[size_t(i)] = QString::fromUtf16(core::WeekdayCaptions[size_t(i - 1)]);
    state.ViewYear = qint16(year);
    state.ViewMonth = qint16(month);
    state.FirstWeekday = core::firstWeekdayOf(state.ViewYear, state.ViewMonth);
    state.DaysInMonth = core::monthLength(state.ViewYear, state.ViewMonth);
}

// A month file's bytes: every line in code page 932 followed by CR LF.
inline QByteArray monthFileBytes(const QStringList& lines) {
    QByteArray bytes;
    for (const QString& line : lines)
        bytes += platform::encodeCp932(line).bytes + "\r\n";
    return bytes;
}

inline QByteArray fileBytes(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

inline bool putFile(const QString& path, const QByteArray& bytes) {
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
}

} // namespace testing
