/*
 * Keeps the last drawing in an optional and paints it on each paintEvent; draw and clear only
 * replace the stored drawing and ask for a repaint.
 */
#include "views/widgets/mini_month_layer.h"

#include "platform/core/numbers.h"
#include "platform/widgets/vbcolor_qt.h"

#include <QPainter>

namespace views {

using namespace platform;

namespace {

// Texts are placed by their top-left corner, on a transparent background.
void drawText(QPainter& painter, QPointF topLeft, const QString& text, VbColor colour) {
    painter.setPen(toQColor(colour));
    // The ascent turns the top-left corner into the baseline QPainter::drawText expects.
    painter.drawText(topLeft + QPointF(0, painter.fontMetrics().ascent()), text);
}

} // namespace

MiniMonthLayer::MiniMonthLayer(const std::array<QString, 8>& weekdayNames, QWidget* parent)
    : QWidget(parent), weekdayNames_(weekdayNames) {
    setAttribute(Qt::WA_TransparentForMouseEvents);
}

void MiniMonthLayer::draw(MiniDrawing drawing) {
    drawing_ = std::move(drawing);
    update();
}

void MiniMonthLayer::clear() {
    drawing_.reset();
    update();
}

void MiniMonthLayer::paintEvent(QPaintEvent*) {
    if (!drawing_)
        return;
    QPainter painter(this);
    const MiniGeometry at = miniGeometry(width(), drawing_->originDivisor);
    drawText(painter, at.header(), drawing_->header, colors::Yellow);
    // Column 1 is red and column 7 cyan; the five between take weekdayColour.
    for (int column = 1; column <= 7; ++column) {
        const VbColor colour = column == 1   ? colors::Red
                               : column == 7 ? colors::Cyan
                                             : drawing_->weekdayColour;
        drawText(painter, at.weekday(column), weekdayNames_[size_t(column)], colour);
    }
    // Cells 1..42 are six weeks of seven; a cell whose text does not start with a nonzero number
    // is left unpainted.
    for (int i = 1; i <= 42; ++i) {
        const MiniCell& cell = drawing_->cells[size_t(i)];
        if (numberAtStart(cell.text).value_or(0) != 0)
            drawText(painter, at.cell(i), cell.text, cell.colour);
    }
}

} // namespace views
