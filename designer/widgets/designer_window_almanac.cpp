#include "designer/widgets/designer_window.h"

#include "core/program_settings.h"
#include "core/veldor1.h"
#include "designer/core/page_almanac_choice.h"
#include "platform/core/data_paths.h"
#include "platform/core/file_writer.h"
#include "platform/widgets/dialogs.h"
#include "platform/widgets/services.h"

namespace designer {

namespace {

QString iniPath() {
    return platform::currentDirFile(core::ProgramSettingsFileName);
}

} // namespace

// The opening: the box as the user last left it.
void Form8::takeAlmanacChoice() {
    SSCheck7->setValue(readPageAlmanac(iniPath()));
    showAlmanacChoice();
}

// The page carries the almanac only while the calendar shows it, and the box is there only
// then: a user who never chose the almanac sees the designer as it always was.
void Form8::showAlmanacChoice() {
    const bool shown = state_.Choices.almanacShown();
    SSCheck7->setVisible(shown);
    page_.almanac = shown && SSCheck7->value();
}

// The choice stays in force when it cannot be kept; the user is told.
void Form8::almanacClicked() {
    const platform::WriteResult result = writePageAlmanac(iniPath(), SSCheck7->value());
    if (!result.ok)
        platform::showError(services_.dialogs, result.error);
}

} // namespace designer
