#include "apps/tabslip/tabslip_program.h"

#include "platform/fonts.h"
#include "platform/qt_translations.h"

#include <QApplication>

namespace {

tabslip::Surroundings realSurroundings(std::optional<platform::InstanceLock>& lock) {
    return {
        platform::topLevelWindowExists,
        [&lock] {
            lock.emplace(QStringLiteral("tabslip"));
            return !lock->heldByAnother();
        },
        [] { QCoreApplication::quit(); },
    };
}

} // namespace

TabslipProgram::TabslipProgram() : module_(state_, services_, windows_, realSurroundings(lock_)) {
    platform::installFontSubstitutions();
    platform::installQtTranslations();
    // The module ends the program when its last window is unloaded; a window merely hidden
    // must not end it behind the module's back.
    QApplication::setQuitOnLastWindowClosed(false);
}
