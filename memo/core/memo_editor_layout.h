#pragma once

#include "memo/core/memo_program.h"

#include <QRect>

namespace memo {

// Where the editor's controls sit, in twips. The seconds box, its label and the cycling box
// are placed inside the frame.
struct EditorLayout {
    QRect combo;
    QRect year, yearLabel, month, monthLabel, day, dayLabel, hour, hourLabel;
    QRect important;
    QRect frame, cycleOn, seconds, secondsLabel;
    QRect deadline, startAsIcon, stayOnTop, wander;
    QRect insert, add, change, remove, sort, save, close;
};

EditorLayout editorLayout(const MemoProgram& program);

// Where the editor opens, in twips: centred on the screen, unless it would cover the memo
// window (at its tallest); then below the memo window, or above it, where the screen has room.
QPoint editorPlace(QSize screen, QSize editor, QRect memoWindow);

} // namespace memo
