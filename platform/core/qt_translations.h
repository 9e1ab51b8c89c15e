#pragma once

class QTranslator;

namespace platform {

// Qt's own texts (message box buttons, the right-click menus of text boxes, the standard
// dialogs) in Japanese, from the Qt translations installed with Qt, read when Qt first asks for
// one of its texts. Called once at start-up; gives the translator installed, owned by the
// application, or nullptr when none was found and Qt's English texts stay.
QTranslator* installQtTranslations();

} // namespace platform
