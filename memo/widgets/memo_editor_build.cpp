/*
 * Builds the memo editor's form and controls from the selected program's description, so one class
 * serves each program's names, captions, colours and layout. buildControls sets up the form itself
 * and Combo1, then calls the number-row, frame, option and button builders in turn; each one
 * fetches editorLayout(program_) again and stores its controls in the editor's public members. The
 * helpers here create a control, give it its objectName through named, colour it and place it from
 * a twips rectangle. Every control has the form or Frame1 as its Qt parent, which owns and deletes
 * it.
 */
#include "memo/core/memo_editor_layout.h"
#include "memo/widgets/memo_editor.h"

#include "platform/core/twips.h"
#include "platform/widgets/fonts.h"
#include "platform/widgets/window_frame.h"

namespace memo {
namespace {

using platform::SSCheck;
using platform::SSCommand;
using platform::VbColor;
namespace colors = platform::colors;

constexpr VbColor NumberBack{0xE0FFFF};

// The layout rectangles are in twips, so all four values are turned into a pixel rectangle before
// setGeometry.
void placeAt(QWidget* widget, const QRect& twips) {
    widget->setGeometry(platform::pixelRect(twips.x(), twips.y(), twips.width(), twips.height()));
}

// Year, month, day and hour all share this look: right-aligned black digits on NumberBack, so they
// stand apart from the white Text5.
TextBox* numberBox(const char* name, const QRect& at, QWidget* parent) {
    auto* box = named(new TextBox(parent), name);
    box->setBackColor(NumberBack);
    box->setForeColor(colors::Black);
    box->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    placeAt(box, at);
    return box;
}

// The label is not kept anywhere; only its parent holds and deletes it.
void label(const QString& caption, VbColor fore, const QRect& at, QWidget* parent) {
    placeAt(colouredLabel(caption, fore, parent), at);
}

// `name` comes from the program's editorNames, so findChild finds the box under that program's own
// name.
SSCheck* checkBox(const char* name, const QString& caption, VbColor fore, const QRect& at,
                  QWidget* parent) {
    auto* box = named(new SSCheck(caption, parent), name);
    box->setForeColor(fore);
    placeAt(box, at);
    return box;
}

SSCommand* commandButton(const char* name, const QString& caption, const QRect& at,
                         QWidget* parent) {
    auto* button = named(new SSCommand(caption, parent), name);
    placeAt(button, at);
    return button;
}

} // namespace

void MemoEditor::buildControls() {
    setObjectName(QString::fromLatin1(program_.editorName));
    setCaption(program_.editorCaption.toString());
    // Fixed sizing keeps the client size set below; the frame offers only the system menu,
    // minimise and close.
    platform::setWindowFrame(*this, platform::Sizing::Fixed,
                             Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint |
                                 Qt::WindowCloseButtonHint);
    setFont(platform::vbFont(platform::faces::PGothic, 9));
    setBackColor(colors::Grey);
    setClientSizeTwips(program_.editorClient.width(), program_.editorClient.height());

    // Only the always-open combo takes NumberBack as its base colour, matching the number boxes;
    // the other kind keeps its default palette.
    Combo1 = named(new MemoCombo(program_.comboAlwaysOpen, this), "Combo1");
    if (program_.comboAlwaysOpen) {
        QPalette palette = Combo1->palette();
        palette.setColor(QPalette::Base, toQColor(NumberBack));
        Combo1->setPalette(palette);
    }
    placeAt(Combo1, editorLayout(program_).combo);
    buildNumberRow();
    buildFrame();
    buildOptions();
    buildButtons();
}

void MemoEditor::buildNumberRow() {
    const EditorLayout layout = editorLayout(program_);
    Text1 = numberBox("Text1", layout.year, this);
    label(QStringLiteral("年"), colors::Red, layout.yearLabel, this);
    Text2 = numberBox("Text2", layout.month, this);
    label(QStringLiteral("月"), colors::Red, layout.monthLabel, this);
    Text3 = numberBox("Text3", layout.day, this);
    label(QStringLiteral("日"), colors::Red, layout.dayLabel, this);
    Text4 = numberBox("Text4", layout.hour, this);
    label(QStringLiteral("時"), colors::Red, layout.hourLabel, this);
}

void MemoEditor::buildFrame() {
    const EditorLayout layout = editorLayout(program_);
    // The same rule picks the colour in buildOptions, so the frame, its seconds caption and the
    // option boxes share one colour.
    const VbColor fore = program_.blueOptionCaptions ? colors::Blue : colors::Black;
    Frame1 = named(new platform::SSFrame(QStringLiteral("点滅"), this), "Frame1");
    Frame1->setForeColor(fore);
    placeAt(Frame1, layout.frame);
    // The box has no caption of its own and is a child of Frame1, so layout.cycleOn is relative to
    // the frame; the same holds for Text5 and the seconds label below.
    cycleOnBox = checkBox(program_.editorNames.cycleOn, QString(), fore, layout.cycleOn, Frame1);
    // Its starting state, like stayOnTopBox's, is the program's editorChecksAtDesign.
    cycleOnBox->setValue(program_.editorChecksAtDesign);
    Text5 = named(new TextBox(Frame1), "Text5");
    Text5->setBackColor(colors::White);
    placeAt(Text5, layout.seconds);
    label(QStringLiteral("秒"), fore, layout.secondsLabel, Frame1);
}

void MemoEditor::buildOptions() {
    const EditorLayout layout = editorLayout(program_);
    const MemoEditorNames& names = program_.editorNames;
    const VbColor fore = program_.blueOptionCaptions ? colors::Blue : colors::Black;
    importantBox =
        checkBox(names.important, QStringLiteral("重要"), colors::Red, layout.important, this);
    deadlineBox = checkBox(names.deadline, QStringLiteral("期限"), fore, layout.deadline, this);
    startAsIconBox =
        checkBox(names.startAsIcon, QStringLiteral("ｱｲｺﾝ"), fore, layout.startAsIcon, this);
    stayOnTopBox = checkBox(names.stayOnTop, QStringLiteral("前面"), fore, layout.stayOnTop, this);
    stayOnTopBox->setValue(program_.editorChecksAtDesign);
    wanderBox = checkBox(names.wander, QStringLiteral("移動"), fore, layout.wander, this);
}

void MemoEditor::buildButtons() {
    const EditorLayout layout = editorLayout(program_);
    const MemoEditorNames& names = program_.editorNames;
    insertButton = commandButton(names.insert, QStringLiteral("挿入"), layout.insert, this);
    addButton = commandButton(names.add, QStringLiteral("追加"), layout.add, this);
    changeButton = commandButton(names.change, QStringLiteral("変更"), layout.change, this);
    removeButton = commandButton(names.remove, QStringLiteral("削除"), layout.remove, this);
    // The sort caption is the only button caption that depends on the program.
    sortButton = commandButton(names.sort, program_.sortCaption.toString(), layout.sort, this);
    saveButton = commandButton(names.save, QStringLiteral("登録"), layout.save, this);
    closeButton = commandButton(names.close, QStringLiteral("中止"), layout.close, this);
}

} // namespace memo
