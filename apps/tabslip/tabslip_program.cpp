#include "apps/tabslip/tabslip_program.h"

#include "memo/core/memo_location.h"
#include "memo/core/memo_program.h"

#include "platform/core/qt_translations.h"
#include "platform/core/save_recovery.h"
#include "platform/core/state_folder.h"
#include "platform/session/window_lookup.h"
#include "platform/widgets/fonts.h"

#include <QApplication>
#include <QFileInfo>

namespace {

// Before the memos are read, a save of them that a kill cut short is undone.
void recoverMemoFile(platform::Messages& messages) {
    const QFileInfo memoFile(memo::memoFilePath(memo::TabslipMemo));
    platform::recoverInterruptedSaves(
        messages, platform::stateFolder(), memoFile.path(),
        [name = memoFile.fileName()](QStringView candidate) { return candidate == name; });
}

tabslip::Surroundings realSurroundings(std::unique_ptr<platform::InstanceLock>& lock,
                                       platform::Messages& messages) {
    return {
        platform::topLevelWindowExists,
        [&lock, &messages] {
            lock = platform::userLock(QStringLiteral("tabslip"), messages);
            if (!lock)
                return false;
            recoverMemoFile(messages);
            return true;
        },
        [] { QCoreApplication::quit(); },
    };
}

} // namespace

TabslipProgram::TabslipProgram()
    : module_(state_, services_, windows_, realSurroundings(lock_, services_.dialogs)) {
    platform::installFontSubstitutions();
    platform::installQtTranslations();
    // The module ends the program when its last window is unloaded; a window merely hidden
    // must not end it behind the module's back.
    QApplication::setQuitOnLastWindowClosed(false);
}
