#pragma once

#include "memo/memo_program.h"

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

} // namespace memo
