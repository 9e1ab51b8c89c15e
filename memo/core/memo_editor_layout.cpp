/*
 * Works out where each control of the memo editor sits, in twips, and where the editor window
 * opens. editorLayout picks one of two arrangements by comboAlwaysOpen: with a drop-down list, the
 * date row, important mark, frame and options are stacked at fixed heights; with an always-open
 * list, they are laid out in columns under the list's bottom edge. Both fill one EditorLayout
 * through shared helpers for the date row, the cycling frame, the options and the button column.
 * The button column starts at x 4260 in both and ends a fixed distance above the editor's client
 * height. editorPlace stands apart and works only from sizes and the memo window's rectangle.
 */
#include "memo/core/memo_editor_layout.h"

namespace memo {
namespace {

constexpr int LineHeight = 330;
constexpr int ButtonHeight = 390;
constexpr int ButtonWidth = 1260;
constexpr int LabelWidth = 270;
constexpr int Gap = 30;

// The year, month, day and hour boxes in a row from `left`, each followed by its label.
void placeDateRow(EditorLayout& layout, int left, int top) {
    QRect* boxes[] = {&layout.year, &layout.month, &layout.day, &layout.hour};
    QRect* labels[] = {&layout.yearLabel, &layout.monthLabel, &layout.dayLabel, &layout.hourLabel};
    int x = left;
    for (int i = 0; i < 4; ++i) {
        // The year box is wider than the others. From left 0 the row runs: year 0, its label 720,
        // month 1020, label 1500, day 1800, label 2280, hour 2580, label 3060, ending at 3330.
        const int width = i == 0 ? 690 : 450;
        *boxes[i] = {x, top, width, LineHeight};
        x += width + Gap;
        *labels[i] = {x, top, LabelWidth, LineHeight};
        x += LabelWidth + Gap;
    }
}

// The frame "点滅" with the cycling box, the seconds box and "秒" in one line.
void placeFrame(EditorLayout& layout, QRect frame) {
    layout.frame = frame;
    // Centres one line in the frame's height, then drops it 60 lower. For a frame 840 high: (840 -
    // 330) / 2 + 60 = 315. The x values do not add frame.x(), so these rectangles count from the
    // frame's own corner.
    const int top = (frame.height() - LineHeight) / 2 + 60;
    layout.cycleOn = {180, top, 300, LineHeight};
    layout.seconds = {540, top, 690, LineHeight};
    layout.secondsLabel = {1290, top, LabelWidth, LineHeight};
}

// The options in two columns, two rows.
void placeOptions(EditorLayout& layout, int left, int top, int columnWidth, int rowHeight) {
    layout.deadline = {left, top, columnWidth, LineHeight};
    layout.startAsIcon = {left + columnWidth, top, columnWidth, LineHeight};
    layout.stayOnTop = {left, top + rowHeight, columnWidth, LineHeight};
    layout.wander = {left + columnWidth, top + rowHeight, columnWidth, LineHeight};
}

QRect button(int left, int top) {
    return {left, top, ButtonWidth, ButtonHeight};
}

// The list-editing buttons at the top of a column, the sort below them, save and close at
// the foot of the window.
void placeButtons(EditorLayout& layout, int left, int top, int step, int foot) {
    layout.insert = button(left, top);
    layout.add = button(left, top + step);
    layout.change = button(left, top + 2 * step);
    layout.remove = button(left, top + 3 * step);
    // Sort is half a step below the slot after remove. With top 240 and step 480, remove sits at
    // 1680 and sort at 2400.
    layout.sort = button(left, top + 4 * step + step / 2);
    // Save and close count up from `foot`. For the drop-down layout, foot is height - 360, so
    // close sits at height - 810 and save at height - 1290.
    layout.save = button(left, foot - 2 * step + Gap);
    layout.close = button(left, foot - step + Gap);
}

EditorLayout dropDownLayout(const MemoProgram& program) {
    EditorLayout layout;
    const QRect combo = program.combo;
    // Keeps the list's position and width from the program, but fixes the height at 360.
    layout.combo = {combo.x(), combo.y(), combo.width(), 360};
    placeDateRow(layout, combo.x(), 900);
    layout.important = {combo.x(), 1500, 1200, LineHeight};
    placeFrame(layout, {combo.x(), 2040, 1800, 840});
    placeOptions(layout, combo.x(), 3180, 1200, 480);
    placeButtons(layout, 4260, 240, 480, program.editorClient.height() - 360);
    return layout;
}

EditorLayout alwaysOpenLayout(const MemoProgram& program) {
    EditorLayout layout;
    layout.combo = program.combo;
    const int left = program.combo.x();
    // The bottom edge of the open list; every row below is offset from it.
    const int below = program.combo.y() + program.combo.height();
    placeDateRow(layout, left, below + 150);
    layout.important = {left, below + 660, 900, LineHeight};
    layout.deadline = {left, below + 1020, 900, LineHeight};
    layout.startAsIcon = {left, below + 1380, 900, LineHeight};
    placeFrame(layout, {left + 960, below + 600, 1680, 840});
    layout.stayOnTop = {left + 2760, below + 660, 1020, LineHeight};
    layout.wander = {left + 2760, below + 1020, 1020, LineHeight};
    placeButtons(layout, 4260, 240, 450, program.editorClient.height() - 240);
    return layout;
}

} // namespace

QPoint editorPlace(QSize screen, QSize editor, QRect memoWindow) {
    const QPoint centred((screen.width() - editor.width()) / 2,
                         (screen.height() - editor.height()) / 2);
    // The centred place is used whenever it leaves the memo window uncovered.
    if (!QRect(centred, editor).intersects(memoWindow))
        return centred;
    const int below = memoWindow.y() + memoWindow.height() + Gap;
    if (below + editor.height() <= screen.height())
        return {centred.x(), below};
    // With no room below, the editor goes above the window. Where that would start off the top of
    // the screen, it falls back to the centred height. Example: screen 9000 high, editor 4000,
    // memo window at y 2000, 3000 high. Centred y is 2500, which overlaps. Below would be 5030,
    // and 5030 + 4000 > 9000. Above would be -2030. So the result is 2500. The x stays centred in
    // every case.
    const int above = memoWindow.y() - Gap - editor.height();
    return {centred.x(), above >= 0 ? above : centred.y()};
}

EditorLayout editorLayout(const MemoProgram& program) {
    return program.comboAlwaysOpen ? alwaysOpenLayout(program) : dropDownLayout(program);
}

} // namespace memo
