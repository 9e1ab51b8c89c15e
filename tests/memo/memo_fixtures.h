/*
 * Builds memos and memo lists for tests. undated and dated make single entries whose last field is
 * -1. listOf and numberedList add each entry through insertMemoAt at MemoCount + 1, so the list
 * keeps its own count as it grows.
 */
#pragma once

#include "memo/core/memo_list.h"

#include <QStringList>

#include <initializer_list>

namespace memo_test {

inline memo::MemoEntry undated(const QString& text) {
    return {text, 0, 0, 0, 0, -1};
}

inline memo::MemoEntry dated(const QString& text, qint16 year, qint16 month, qint16 day,
                             qint16 hour) {
    return {text, year, month, day, hour, -1};
}

inline memo::MemoList listOf(std::initializer_list<memo::MemoEntry> memos) {
    memo::MemoList list;
    for (const memo::MemoEntry& memo : memos)
        memo::insertMemoAt(list, list.MemoCount + 1, memo);
    return list;
}

// Memos named "1".."count", undated.
inline memo::MemoList numberedList(int count) {
    memo::MemoList list;
    for (int i = 1; i <= count; ++i)
        memo::insertMemoAt(list, i, undated(QString::number(i)));
    return list;
}

} // namespace memo_test
