#pragma once

#include <QString>

#include <tuple>

namespace memo {

// One memo: its text, an optional due date and hour, and the important mark.
struct MemoEntry {
    QString Text;
    qint16 Year = 0; // 0 with the other three when the memo has no date
    qint16 Month = 0;
    qint16 Day = 0;
    qint16 Hour = 0;
    qint16 Important = 0; // 1 important; any other value ordinary

    friend bool operator==(const MemoEntry&, const MemoEntry&) = default;
};

// Undated only when all four fields are 0; a partly filled date counts as dated.
inline bool isUndated(const MemoEntry& memo) {
    return memo.Year == 0 && memo.Month == 0 && memo.Day == 0 && memo.Hour == 0;
}

inline bool isImportant(const MemoEntry& memo) {
    return memo.Important == 1;
}

// Year, month, day and hour in turn: the first field that differs decides.
inline auto dueKey(const MemoEntry& memo) {
    return std::tuple(memo.Year, memo.Month, memo.Day, memo.Hour);
}

inline bool isEarlier(const MemoEntry& a, const MemoEntry& b) {
    return dueKey(a) < dueKey(b);
}

} // namespace memo
