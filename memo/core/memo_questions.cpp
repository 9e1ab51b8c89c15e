/*
 * Puts merge conflicts to the user as yes/no questions. describe formats a memo as its quoted text
 * plus its date and hour when dated and a mark when important. keepMine builds one of two
 * messages: changed on both sides, or removed on theirs. choose remembers each answer by the whole
 * conflict and counts every box shown, including notices sent through tell.
 */
#include "memo/core/memo_questions.h"

namespace memo {
namespace {

QString describe(const MemoEntry& memo) {
    QString text = QStringLiteral("「%1」").arg(memo.Text);
    if (!isUndated(memo))
        text += QStringLiteral(" %1年%2月%3日 %4時")
                    .arg(memo.Year)
                    .arg(memo.Month)
                    .arg(memo.Day)
                    .arg(memo.Hour);
    if (isImportant(memo))
        text += QStringLiteral(" 重要");
    return text;
}

bool keepMine(platform::Messages& messages, const MemoConflict& conflict) {
    // An empty `theirs` means their side removed the memo, so the second text asks whether to keep
    // it.
    const QString text =
        conflict.theirs
            ? QStringLiteral("メモ「%1」は、ほかのプログラムでも変更されて保存されています。\n\n"
                             "こちらの変更: %2\nほかの変更: %3\n\n"
                             "こちらの変更を残しますか？\n"
                             "（「いいえ」で、ほかのプログラムの変更を残します）")
                  .arg(conflict.read.Text, describe(conflict.mine), describe(*conflict.theirs))
            : QStringLiteral("メモ「%1」は、ほかのプログラムで削除されて保存されています。\n\n"
                             "こちらの変更: %2\n\n"
                             "このメモを残しますか？\n"
                             "（「いいえ」で、削除します）")
                  .arg(conflict.read.Text, describe(conflict.mine));
    // "Yes" keeps this program's side, and "no" keeps the other program's side.
    return platform::askYesNo(messages, text, QStringLiteral("メッセージ"),
                              platform::Icon::Question);
}

} // namespace

KeepSide ConflictQuestions::choose(const MemoConflict& conflict) {
    // The cached answer is reused only when read, mine and theirs all match exactly; a different
    // change on their side is asked about again.
    for (const auto& [asked, side] : answered_) {
        if (asked == conflict)
            return side;
    }
    // The count rises before the box opens, so a caller comparing counts sees that a question was
    // shown.
    ++shown_;
    const KeepSide side = keepMine(messages_, conflict) ? KeepSide::Mine : KeepSide::Theirs;
    answered_.emplace_back(conflict, side);
    return side;
}

void ConflictQuestions::tell(const QString& notice) {
    ++shown_;
    messages_.message(notice, platform::Buttons::Ok, QStringLiteral("メッセージ"),
                      platform::Icon::Information);
}

} // namespace memo
