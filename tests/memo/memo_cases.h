#pragma once

#include "memo_fixtures.h"

#include "memo/core/memo_file.h"

#include <QStringList>

#include <vector>

namespace memo_test {

// "Text" for an undated memo, "Text@2026-12-24-9" for a dated one.
inline memo::MemoEntry memoFrom(const QString& spec) {
    const QStringList parts = spec.split(u'@');
    if (parts.size() == 1)
        return undated(spec);
    const QStringList date = parts[1].split(u'-');
    return dated(parts[0], qint16(date[0].toInt()), qint16(date[1].toInt()),
                 qint16(date[2].toInt()), qint16(date[3].toInt()));
}

inline QString specOf(const memo::MemoEntry& memo) {
    if (memo::isUndated(memo))
        return memo.Text;
    return QStringLiteral("%1@%2-%3-%4-%5")
        .arg(memo.Text)
        .arg(memo.Year)
        .arg(memo.Month)
        .arg(memo.Day)
        .arg(memo.Hour);
}

// Memos as a file read gives them, ReadFrom numbering them.
inline memo::MemoList readList(const QStringList& specs) {
    memo::MemoList list;
    for (const QString& spec : specs) {
        memo::insertMemoAt(list, list.MemoCount + 1, memoFrom(spec));
        list.ReadFrom[size_t(list.MemoCount)] = list.MemoCount;
    }
    return list;
}

// "2:Text": this program's memo that was memo 2 of the file; "0:Text" one made here.
inline memo::MemoList mineList(const QStringList& specs) {
    memo::MemoList list;
    for (const QString& spec : specs) {
        const qsizetype colon = spec.indexOf(u':');
        memo::insertMemoAt(list, list.MemoCount + 1, memoFrom(spec.mid(colon + 1)));
        list.ReadFrom[size_t(list.MemoCount)] = qint16(spec.left(colon).toInt());
    }
    return list;
}

inline QStringList specsOf(const std::vector<memo::MemoEntry>& memos) {
    QStringList specs;
    for (const memo::MemoEntry& memo : memos)
        specs << specOf(memo);
    return specs;
}

inline QStringList specsOf(const memo::MemoList& list) {
    return specsOf(std::vector<memo::MemoEntry>(list.Slot.begin() + 1,
                                                list.Slot.begin() + 1 + list.MemoCount));
}

// The bytes of a memo file holding the list.
inline QByteArray fileOf(const memo::MemoList& list, const memo::MemoOptions& options = {}) {
    QByteArray bytes;
    for (const QString& line : memo::memoFileLines(1080, 1500, options, list))
        bytes += line.toUtf8() + "\r\n";
    return bytes;
}

} // namespace memo_test
