#pragma once

#include <QImage>
#include <QList>
#include <QRect>

#include <algorithm>

namespace testing {

// The width in pixels, to a fraction of a pixel, of the left vertical stem of a glyph such as
// 日 drawn dark on white within `region`: over the rows between its top and middle bars, the
// median of the first dark run's darkness summed across it. 0 when the region holds no ink.
inline double leftStemWidth(const QImage& image, QRect region) {
    region &= image.rect();
    const auto darkness = [&](int x, int y) { return (255 - qGray(image.pixel(x, y))) / 255.0; };
    QRect ink;
    for (int y = region.top(); y <= region.bottom(); ++y)
        for (int x = region.left(); x <= region.right(); ++x)
            if (darkness(x, y) > 0.5)
                ink |= QRect(x, y, 1, 1);
    if (!ink.isValid())
        return 0;
    QList<double> widths;
    for (int y = ink.top() + ink.height() * 15 / 100; y <= ink.top() + ink.height() * 35 / 100;
         ++y) {
        int x = ink.left() - 1;
        while (x <= ink.right() && darkness(x, y) < 0.05)
            ++x;
        double width = 0;
        for (; x <= ink.right() && darkness(x, y) >= 0.05; ++x)
            width += darkness(x, y);
        widths.append(width);
    }
    std::ranges::sort(widths);
    return widths[widths.size() / 2];
}

} // namespace testing
