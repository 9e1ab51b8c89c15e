#pragma once

#include <QString>

// A day's diary text is stored with its lines joined by CR LF; these are the forms the
// windows show it in.
namespace views {

// For a text box: lines joined by LF.
QString textForEditor(const QString& stored);
// Back from a text box: every line end (LF, CR LF or CR) becomes CR LF.
QString textFromEditor(const QString& edited);
// For a one-line list entry: line ends shown as " / ".
QString textOnOneLine(const QString& stored);

} // namespace views
