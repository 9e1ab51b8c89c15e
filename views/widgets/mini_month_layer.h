#pragma once

#include "views/core/mini_month.h"

#include <QWidget>

#include <array>
#include <optional>

namespace views {

// What the mini calendar writes over its picture: the year and month, the weekday row and the
// day numbers, with the left origin at width / originDivisor.
struct MiniDrawing {
    QString header;
    int originDivisor = 7;
    platform::VbColor weekdayColour; // 月..金
    MiniCells cells;
};

// A see-through layer over the whole window that paints the drawing on every repaint, so that
// covering and uncovering the window never loses it. The mouse goes through it.
class MiniMonthLayer : public QWidget {
    Q_OBJECT
public:
    // The weekday names 1..7, Sunday first.
    MiniMonthLayer(const std::array<QString, 8>& weekdayNames, QWidget* parent);

    void draw(MiniDrawing drawing);
    void clear();
    const std::optional<MiniDrawing>& drawing() const { return drawing_; }

protected:
    void paintEvent(QPaintEvent* e) override;

private:
    const std::array<QString, 8>& weekdayNames_;
    std::optional<MiniDrawing> drawing_;
};

} // namespace views
