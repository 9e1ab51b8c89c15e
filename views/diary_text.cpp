/*
 * Rewrites every line end in a diary text as one separator: CR LF for storage, LF for the editor
 * or " / " for a list entry.
 */
#include "views/diary_text.h"

#include <QRegularExpression>

namespace views {

namespace {

QString joinLines(const QString& text, const QString& separator) {
    // CR LF is tried before a lone LF or CR, so it counts as one line end rather than two.
    static const QRegularExpression lineEnd(QStringLiteral("\r\n|\n|\r"));
    QString joined = text;
    return joined.replace(lineEnd, separator);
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
