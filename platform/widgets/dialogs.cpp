/*
 * Shows message boxes and the common dialogs with Qt, each one over the active window. message
 * turns the Icon and Buttons values into Qt's, gives the buttons Japanese captions, lays the text
 * out at MessageColumns and maps whatever closed the box back to an Answer. chooseColor and
 * chooseFont give nullopt when the user cancels, and choosePrinter asks the injected printer check
 * before handing over to the printer's own dialog.
 */
#include "platform/widgets/dialogs.h"

#include "platform/widgets/font_color_dialog.h"
#include "platform/widgets/vbcolor_qt.h"

#include <QApplication>
#include <QColorDialog>
#include <QMessageBox>
#include <QPushButton>

namespace platform {
namespace {

// Icon::None leaves the switch and gets NoIcon, as does any value the switch does not name.
QMessageBox::Icon qtIcon(Icon icon) {
    switch (icon) {
    case Icon::Information:
        return QMessageBox::Information;
    case Icon::Exclamation:
        return QMessageBox::Warning;
    case Icon::Question:
        return QMessageBox::Question;
    case Icon::Critical:
        return QMessageBox::Critical;
    case Icon::None:
        break;
    }
    return QMessageBox::NoIcon;
}

// Adds the buttons with the captions Japanese message boxes carry.
void addButtons(QMessageBox& box, Buttons buttons) {
    // Each button keeps its standard role, so exec returns the StandardButton that answerOf reads;
    // only the caption changes, and "&" marks Y or N as its key.
    const auto add = [&box](QMessageBox::StandardButton b, const QString& text) {
        box.addButton(b)->setText(text);
    };
    switch (buttons) {
    case Buttons::Ok:
        add(QMessageBox::Ok, QStringLiteral("OK"));
        break;
    case Buttons::OkCancel:
        add(QMessageBox::Ok, QStringLiteral("OK"));
        add(QMessageBox::Cancel, QStringLiteral("キャンセル"));
        break;
    case Buttons::YesNo:
        add(QMessageBox::Yes, QStringLiteral("はい(&Y)"));
        add(QMessageBox::No, QStringLiteral("いいえ(&N)"));
        break;
    case Buttons::YesNoCancel:
        add(QMessageBox::Yes, QStringLiteral("はい(&Y)"));
        add(QMessageBox::No, QStringLiteral("いいえ(&N)"));
        add(QMessageBox::Cancel, QStringLiteral("キャンセル"));
        break;
    }
}

// A box closed without a button counts as its way out: Cancel where there is one.
Answer answerOf(int result, Buttons buttons) {
    // A pressed button maps straight to its Answer; any other result falls through to the second
    // switch.
    switch (result) {
    case QMessageBox::Ok:
        return Answer::Ok;
    case QMessageBox::Yes:
        return Answer::Yes;
    case QMessageBox::No:
        return Answer::No;
    case QMessageBox::Cancel:
        return Answer::Cancel;
    default:
        break;
    }
    // For example, Yes/No closed without a button answers No, and a lone Ok answers Ok.
    switch (buttons) {
    case Buttons::Ok:
        return Answer::Ok;
    case Buttons::YesNo:
        return Answer::No;
    case Buttons::OkCancel:
    case Buttons::YesNoCancel:
        break;
    }
    return Answer::Cancel;
}

// Narrow enough that the box never wraps a line itself, which it would do inside a word.
constexpr int MessageColumns = 60;

} // namespace

Answer QtDialogs::message(const QString& text, Buttons buttons, const QString& title, Icon icon) {
    // When no window is active the box has no parent.
    QMessageBox box(QApplication::activeWindow());
    box.setWindowTitle(title);
    box.setText(messageLines(text, MessageColumns));
    box.setIcon(qtIcon(icon));
    addButtons(box, buttons);
    return answerOf(box.exec(), buttons);
}

std::optional<VbColor> QtDialogs::chooseColor(VbColor initial) {
    // An invalid colour back from getColor is the cancel case.
    const QColor chosen = QColorDialog::getColor(toQColor(initial), QApplication::activeWindow());
    if (!chosen.isValid())
        return std::nullopt;
    return fromQColor(chosen);
}

std::optional<FontChoice> QtDialogs::chooseFont(const FontChoice& initial) {
    FontColorDialog dialog(initial, QApplication::activeWindow());
    // Any result other than Accepted, such as Cancel or closing the window, counts as a cancel.
    if (dialog.exec() != QDialog::Accepted)
        return std::nullopt;
    return dialog.choice();
}

PrinterChoice QtDialogs::choosePrinter(PrinterSetup& printer) {
    // The check runs on every call and before any dialog, so a machine without a printer gets
    // NoPrinter and sees nothing.
    if (!hasPrinter_())
        return PrinterChoice::NoPrinter;
    return printer.showDialog(QApplication::activeWindow());
}

} // namespace platform
