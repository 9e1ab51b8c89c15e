#pragma once

#include <QByteArray>
#include <QList>
#include <QRgb>
#include <QSize>

#include <functional>

namespace testing {

// A GIF file of one frame made on the spot, since Qt writes no GIF: `size` pixels, each the
// colour of `palette` that `index` gives for its place (at most 256 colours).
QByteArray gifBytes(QSize size, const QList<QRgb>& palette,
                    const std::function<int(int x, int y)>& index);

} // namespace testing
