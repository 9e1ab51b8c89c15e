/*
 * Edits a memo list and reports each edit as a ComboEdit that tells the combo box what to insert,
 * replace or remove. Each position is 0-based, one below the memo's 1-based index. An edit on a
 * full list or without a valid selection returns an empty ComboEdit and leaves the list unchanged.
 * The remaining functions convert the edit boxes' text: reading the numbers into a memo, naming
 * the first box whose number does not fit qint16, and deciding which texts the month, day and hour
 * boxes keep.
 */
#include "memo/core/memo_editing.h"

#include "platform/core/numbers.h"

#include <algorithm>
#include <optional>
#include <utility>

namespace memo {
namespace {

bool hasSelection(const MemoList& list, qint16 memoSelected) {
    return memoSelected >= 1 && memoSelected <= list.MemoCount;
}

ComboEdit inserted(int position, const QString& text) {
    return {ComboEdit::Kind::Inserted, position, text};
}

} // namespace

ComboEdit InsertMemo(MemoList& list, qint16 memoSelected, const MemoEntry& edited) {
    if (list.isFull() || !hasSelection(list, memoSelected))
        return {};
    // The new memo takes the selected index and pushes the selected one down. For example, with
    // memo 3 selected, the new memo becomes memo 3 at combo row 2.
    insertMemoAt(list, memoSelected, edited);
    return inserted(memoSelected - 1, edited.Text);
}

ComboEdit AddMemo(MemoList& list, qint16 memoSelected, const MemoEntry& edited) {
    if (list.isFull())
        return {};
    // An empty list has no selection, so the first memo goes in without one.
    if (list.isEmpty()) {
        insertMemoAt(list, 1, edited);
        return inserted(0, edited.Text);
    }
    if (!hasSelection(list, memoSelected))
        return {};
    // The new memo goes after the selection: with memo 3 selected, it becomes memo 4 at combo row
    // 3.
    insertMemoAt(list, memoSelected + 1, edited);
    return inserted(memoSelected, edited.Text);
}

ComboEdit ChangeMemo(MemoList& list, qint16 memoSelected, const MemoEntry& edited) {
    if (!hasSelection(list, memoSelected))
        return {};
    list.Slot[memoSelected] = edited;
    return {ComboEdit::Kind::Replaced, memoSelected - 1, edited.Text};
}

ComboEdit DeleteMemo(MemoList& list, qint16 memoSelected) {
    if (!hasSelection(list, memoSelected))
        return {};
    removeMemoAt(list, memoSelected);
    return {ComboEdit::Kind::Removed, memoSelected - 1, {}};
}

qint16 selectedMemoFor(const MemoList& list, int comboIndex) {
    // Clamps to 1..MemoCount. For example, row -1 gives 1 and row 9 in a 5-memo list gives 5; an
    // empty list also gives 1.
    return qint16(std::max(1, std::min(comboIndex + 1, int(list.MemoCount))));
}

MemoEntry editedMemo(const QString& text, QStringView year, QStringView month, QStringView day,
                     QStringView hour, bool important) {
    using platform::int16AtStartOrZero;
    // An empty or non-numeric box gives 0. Important is stored as 1, not important as -1.
    return {text,
            int16AtStartOrZero(year),
            int16AtStartOrZero(month),
            int16AtStartOrZero(day),
            int16AtStartOrZero(hour),
            qint16(important ? 1 : -1)};
}

QString numberBoxOutOfRange(QStringView year, QStringView month, QStringView day,
                            QStringView hour) {
    const std::pair<QStringView, const char16_t*> boxes[] = {
        {year, u"年"}, {month, u"月"}, {day, u"日"}, {hour, u"時"}};
    for (const auto& [text, caption] : boxes) {
        // Only a box that starts with a number too large for qint16 is named; a text without a
        // leading number passes.
        if (platform::numberAtStart(text) && !platform::int16AtStart(text))
            return QString::fromUtf16(caption);
    }
    return {};
}

QString numberBoxText(qint16 value) {
    return platform::printedNumber(value);
}

bool numberBoxKeeps(NumberBox box, QStringView text) {
    const std::optional<qint16> value = platform::int16AtStart(text);
    // A text without a leading number, or with a negative one, is refused. After that, month keeps
    // 0 to 12, day 0 to 31 and hour 0 to 23.
    if (!value || *value < 0)
        return false;
    switch (box) {
    case NumberBox::Month:
        return *value <= 12;
    case NumberBox::Day:
        return *value < 32;
    case NumberBox::Hour:
        return *value <= 23;
    }
    return false;
}

} // namespace memo
