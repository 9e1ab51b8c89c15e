/*
 * Converts diary text between its stored form and its editor and list forms. All three functions
 * split the text with platform::splitLineBreaks and differ only in the separator they rejoin the
 * lines with.
 */
#include "views/core/diary_text.h"

#include "platform/core/textfile.h"

namespace views {

namespace {

QString joinLines(const QString& text, const QString& separator) {
    return platform::splitLineBreaks(text).join(separator);
}

} // namespace

QString textForEditor(const QString& stored) {
    return joinLines(stored, QStringLiteral("\n"));
}

QString textFromEditor(const QString& edited) {
    return joinLines(edited, QStringLiteral("\r\n"));
}

QString textOnOneLine(const QString& stored) {
    return joinLines(stored, QStringLiteral(" / "));
}

} // namespace views
