#include "platform/core/messages.h"

#include <QStringList>

namespace platform {

void showError(Messages& messages, const QString& text, Icon icon) {
    messages.message(text, Buttons::Ok, QStringLiteral("エラー"), icon);
}

bool askYesNo(Messages& messages, const QString& text, const QString& title, Icon icon) {
    return messages.message(text, Buttons::YesNo, title, icon) == Answer::Yes;
}

namespace {

int columnsOf(QChar c) {
    const char16_t u = c.unicode();
    const bool halfWidth = u < 0x1100 || (u >= 0xFF61 && u <= 0xFF9F);
    return halfWidth ? 1 : 2;
}

bool isSpace(QChar c) {
    return c == u' ' || c == u'\u3000';
}

// A line may end after position i: never after the slash that starts a path, which would
// leave it alone at the end of a line.
bool breaksAfter(const QString& line, qsizetype i) {
    const QChar c = line.at(i);
    if (c == u'、' || c == u'。')
        return true;
    if (c == u'/')
        return i > 0 && !isSpace(line.at(i - 1));
    return isSpace(c) && i + 1 < line.size() && !isSpace(line.at(i + 1));
}

bool isBlank(QStringView text) {
    for (const QChar c : text)
        if (!isSpace(c))
            return false;
    return true;
}

// Splits one line of the text; the spaces at a break are dropped with it.
void breakLine(const QString& line, int columns, QStringList& out) {
    qsizetype start = 0;
    while (start < line.size()) {
        int width = 0;
        qsizetype lastBreak = -1;
        qsizetype i = start;
        for (; i < line.size(); ++i) {
            width += columnsOf(line.at(i));
            if (width > columns && lastBreak >= 0)
                break;
            if (breaksAfter(line, i) && !isBlank(QStringView(line).sliced(start, i + 1 - start)))
                lastBreak = i;
        }
        const qsizetype end = i == line.size() ? i : lastBreak + 1;
        qsizetype kept = end;
        while (kept > start + 1 && end < line.size() && isSpace(line.at(kept - 1)))
            --kept;
        out << line.sliced(start, kept - start);
        start = end;
    }
}

} // namespace

QString messageLines(const QString& text, int columns) {
    QStringList out;
    for (const QString& line : text.split(u'\n'))
        if (line.isEmpty())
            out << line;
        else
            breakLine(line, columns, out);
    return out.join(u'\n');
}

} // namespace platform
