/*
 * Registers a factory with the window registry for each of the calendar program's windows, and
 * starts the program. The constructor only defines these factories and wires their end and open
 * signals back to this object. start first takes the per-folder instance, then undoes cut-short
 * saves of the folder's data files, and only then shows the main window. endProgram unloads every
 * window through the registry before the event loop is asked to end.
 */
#include "apps/veldor/veldor_program.h"

#include "apps/veldor/come_forward.h"

#include "core/data_files.h"
#include "designer/widgets/designer_registration.h"
#include "mainwin/widgets/main_window.h"
#include "memo/core/memo_program.h"
#include "memo/widgets/memo_editor.h"
#include "memo/widgets/memo_window.h"
#include "platform/core/qt_translations.h"
#include "platform/core/save_recovery.h"
#include "platform/core/state_folder.h"
#include "platform/widgets/fonts.h"
#include "views/widgets/diary_window.h"
#include "views/widgets/mini_calendar.h"
#include "views/widgets/schedule_list.h"
#include "views/widgets/settings_dialog.h"
#include "views/widgets/yearly_calendar.h"

#include <QApplication>
#include <QDir>

VeldorProgram::VeldorProgram() {
    platform::installFontSubstitutions();
    platform::installQtTranslations();
    // The main window's end request goes through endProgram, so the registry unloads every window
    // before quitting.
    windows_.define<mainwin::Form1>([this] {
        auto* form = new mainwin::Form1(state_, services_, windows_);
        // The form is the connection's context, so the link goes away when the form is destroyed.
        QObject::connect(form, &mainwin::Form1::EndProgram, form, [this] { endProgram(); });
        return form;
    });
    windows_.define<views::Form2>([this] {
        drives_ = platform::DriveTable::mounted(); // drives come and go while the program runs
        // The settings window takes the loaded main window by reference, so it may only be built
        // while a Form1 is in the registry.
        auto* form = new views::Form2(state_, services_, windows_, *windows_.find<mainwin::Form1>(),
                                      drives_);
        designer::openDesignerFrom(*form, windows_);
        return form;
    });
    designer::defineDesignerWindows(windows_, state_, services_);
    windows_.define<views::Form3>([this] { return new views::Form3(state_, services_, windows_); });
    windows_.define<views::Form7>([this] { return new views::Form7(state_); });
    windows_.define<views::Form12>(
        [this] { return new views::Form12(state_, services_, windows_); });
    windows_.define<views::Form11>([this] {
        auto* form = new views::Form11(state_, services_, windows_);
        QObject::connect(form, &views::Form11::OpenMainWindow, form,
                         [this] { windows_.show<mainwin::Form1>(); });
        QObject::connect(form, &views::Form11::EndProgram, form, [this] { endProgram(); });
        return form;
    });
    windows_.define<memo::MemoWindow>(
        [this] { return new memo::MemoWindow(memo::VeldorMemo, memos_, services_, windows_); });
    windows_.define<memo::MemoEditor>(
        [this] { return new memo::MemoEditor(memo::VeldorMemo, memos_, services_, windows_); });
}

void VeldorProgram::endProgram() {
    windows_.unloadAll();
    // Quitting closes every window left, the search's progress window among them, which
    // stops a running search before it writes anything.
    QApplication::quit();
}

mainwin::Form1* VeldorProgram::start() {
    // Two copies in one folder would each undo the other's diary days and settings.
    instance_.emplace(QStringLiteral("veldor"), QDir::currentPath());
    // A failed check makes start return null, and main then returns without entering the event
    // loop.
    if (!platform::startsFirstInFolder(*instance_, services_.dialogs))
        return nullptr;
    // The instance object is the connection's context, so later copies' requests are served for as
    // long as this copy holds the folder.
    QObject::connect(&*instance_, &platform::FolderInstance::comeForwardAsked, &*instance_,
                     [this] { bringMainWindowForward(windows_); });
    // Done only once this copy holds the folder, and before the main window is shown.
    platform::recoverInterruptedSaves(services_.dialogs, platform::stateFolder(),
                                      QDir::currentPath(), core::isDataFileName);
    // Showing the main window begins its start-up; the pointer returned, null if the registry
    // yields none, becomes start's result.
    return windows_.show<mainwin::Form1>();
}
