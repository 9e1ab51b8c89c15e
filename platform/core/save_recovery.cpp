/*
 * Runs start-up recovery: restoreInterruptedSaves reports each interrupted in-place save, tell
 * turns its outcome into a message box, and afterwards scratch files in `folder` changed before
 * this process started are removed. Finished saves produce no message; the others name the file
 * and, where there is one, the kept copy.
 */
#include "platform/core/save_recovery.h"

#include "platform/core/in_place_save.h"
#include "platform/core/scratch_files.h"

#include <QDateTime>

namespace platform {
namespace {

void tell(Messages& messages, const InterruptedSave& save) {
    using Outcome = InterruptedSave::Outcome;
    switch (save.outcome) {
    case Outcome::Finished:
        return;
    case Outcome::Restored:
        messages.message(
            QStringLiteral("　　%1 の保存が途中で終わっていたため、保存する前の内容に戻しました。")
                .arg(save.path),
            Buttons::Ok, QStringLiteral("メッセージ"), Icon::Information);
        return;
    case Outcome::ChangedSince:
        messages.message(
            QStringLiteral("　　%1 の保存が途中で終わっていましたが、そのあとでファイルが書き換え"
                           "られていたため、そのままにしました。保存する前の内容は %2 "
                           "に残してあります。")
                .arg(save.path, save.keptCopy),
            Buttons::Ok, QStringLiteral("メッセージ"), Icon::Information);
        return;
    case Outcome::NotRestored:
        showError(messages, QStringLiteral("　　%1 の保存が途中で終わっていました。"
                                           "保存する前の内容は %2 に残してあります。")
                                .arg(save.path, save.keptCopy));
        return;
    // DamagedCopy falls out of the switch to the messages below.
    case Outcome::DamagedCopy:
        break;
    }
    // With an empty path the message names only where the damaged copy was moved.
    if (save.path.isEmpty())
        showError(messages, QStringLiteral("　　途中で終わった保存の控えが壊れていたため、"
                                           "使えませんでした。控えは %1 に移してあります。")
                                .arg(save.keptCopy));
    else
        showError(messages, QStringLiteral("　　%1 の保存が途中で終わっていましたが、保存する前の"
                                           "内容の控えが壊れていたため、戻せませんでした。"
                                           "%1 の内容を確かめてください。控えは %2 "
                                           "に移してあります。")
                                .arg(save.path, save.keptCopy));
}

} // namespace

void recoverInterruptedSaves(Messages& messages, const QString& keepFolder, const QString& folder,
                             const std::function<bool(QStringView name)>& isDataFile) {
    for (const InterruptedSave& save :
         restoreInterruptedSaves(keepFolder, QDateTime::currentDateTime()))
        tell(messages, save);
    // Only files changed before this process started are removed, so a scratch file written since
    // this start stays; when the start time cannot be read, none are removed.
    removeStaleScratchFilesIn(folder, isDataFile, processStartTime());
}

} // namespace platform
