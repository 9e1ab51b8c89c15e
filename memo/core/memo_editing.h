#pragma once

#include "memo/core/memo_list.h"

#include <QString>
#include <QStringView>

namespace memo {

// What an editing operation did to the editor's list of memo texts, so the window can mirror
// it. A refusal changes nothing.
struct ComboEdit {
    enum class Kind { Refused, Inserted, Replaced, Removed };
    Kind kind = Kind::Refused;
    int position = -1; // 0-based position in the list of texts
    QString text;      // the text inserted or put in place (Inserted, Replaced)

    bool refused() const { return kind == Kind::Refused; }
};

// "挿入": the edited memo goes before the selected one and becomes the selected memo.
// Refused with 50 memos or no memo selected (an empty list included).
ComboEdit InsertMemo(MemoList& list, qint16 memoSelected, const MemoEntry& edited);

// "追加": the edited memo goes after the selected one, or becomes memo 1 of an empty list.
// Refused with 50 memos, or with no memo selected in a list that is not empty.
ComboEdit AddMemo(MemoList& list, qint16 memoSelected, const MemoEntry& edited);

// "変更": the selected memo becomes the edited memo. Refused with no memo selected.
ComboEdit ChangeMemo(MemoList& list, qint16 memoSelected, const MemoEntry& edited);

// "削除": removes the selected memo; MemoSelected then names the one that followed it.
// Refused with no memo selected.
ComboEdit DeleteMemo(MemoList& list, qint16 memoSelected);

// MemoSelected for the entry at `comboIndex` (0-based) of the list of texts.
qint16 selectedMemoFor(const MemoList& list, int comboIndex);

// The memo built from the editor's boxes; a box without a number counts as 0.
MemoEntry editedMemo(const QString& text, QStringView year, QStringView month, QStringView day,
                     QStringView hour, bool important);

// The caption of the first number box ("年", "月", "日", "時") holding a number that 16 bits
// cannot hold, empty when every box fits; a box without a number fits, as it counts as 0.
QString numberBoxOutOfRange(QStringView year, QStringView month, QStringView day, QStringView hour);

// A number as the editor's boxes show it: " 2000", " 0", "-1".
QString numberBoxText(qint16 value);

// The check that Enter runs in the month, day and hour boxes: false when the box is to be
// emptied (out of range, or no whole number in it).
enum class NumberBox { Month, Day, Hour };
bool numberBoxKeeps(NumberBox box, QStringView text);

} // namespace memo
