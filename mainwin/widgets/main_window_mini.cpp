#include "mainwin/widgets/main_window.h"

#include "core/calendar.h"
#include "platform/widgets/window_registry.h"
#include "views/widgets/mini_calendar.h"

namespace mainwin {

namespace {

// The side grid as the mini calendar copies it: each cell's caption and text colour.
views::MiniCells sideGridCopy(const std::array<platform::SSPanel*, 43>& panels) {
    views::MiniCells cells;
    for (int cell = 1; cell <= core::GridCells; ++cell) {
        const platform::SSPanel& panel = *panels[size_t(cell)];
        cells[size_t(cell)] = views::miniCellFromSideGrid(panel.caption(), panel.foreColor());
    }
    return cells;
}

} // namespace

// "ミニ": opens the mini calendar on the shown month and picture, or draws the side grid's
// month in the open one; nothing while it is minimised.
void Form1::miniClicked() {
    const views::Form11* open = windows_.find<views::Form11>();
    if (open && open->isMinimized()) {
        return;
    }
    views::Form11* mini = windows_.load<views::Form11>();
    mini->openFromMain(SSCheck[10]->value(), miniSideGridCopy());
    if (windows_.find<views::Form11>() == mini)
        platform::bringToFront(*mini);
}

views::MiniCells Form1::miniSideGridCopy() const {
    return sideGridCopy(SSPanel1);
}

} // namespace mainwin
