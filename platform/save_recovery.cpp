/*
 * Runs at start: every file whose save in place was cut short is put back, the user is told about
 * each one, and then the stale scratch files beside the data files are cleared.
 */
#include "platform/save_recovery.h"

#include "platform/in_place_save.h"
#include "platform/scratch_files.h"

namespace platform {

void recoverInterruptedSaves(Messages& messages, const QString& keepFolder, const QString& folder,
                             const std::function<bool(QStringView name)>& isDataFile) {
    for (const InterruptedSave& save : restoreInterruptedSaves(keepFolder)) {
        // An empty keptCopy means the old content is back in place, so an information message is
        // enough; otherwise an error says where the old content was kept.
        if (save.keptCopy.isEmpty()) {
            messages.message(
                QStringLiteral(
                    "　　%1 の保存が途中で終わっていたため、保存する前の内容に戻しました。")
                    .arg(save.path),
                Buttons::Ok, QStringLiteral("メッセージ"), Icon::Information);
        } else {
            showError(messages, QStringLiteral("　　%1 の保存が途中で終わっていました。"
                                               "保存する前の内容は %2 に残してあります。")
                                    .arg(save.path, save.keptCopy));
        }
    }
    // Only scratch files changed before this process started are removed, so none of this run's
    // own saves are touched.
    removeStaleScratchFilesIn(folder, isDataFile, processStartTime());
}

} // namespace platform
